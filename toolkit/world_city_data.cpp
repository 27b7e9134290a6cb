// The world's cities (data/cities/cities.txt) built into the library as they are, so that
// neither the program nor its tests look for a file at run time. CMake names the file.

#include <string_view>

#include "toolkit/world_cities.h"

#ifndef QUILLORY_WORLD_CITY_DATA
#error "QUILLORY_WORLD_CITY_DATA must name data/cities/cities.txt"
#endif

asm(".section .rodata\n"
    ".global quillory_world_city_data\n"
    ".hidden quillory_world_city_data\n"
    ".type quillory_world_city_data, @object\n"
    ".balign 16\n"
    "quillory_world_city_data:\n"
    ".incbin \"" QUILLORY_WORLD_CITY_DATA "\"\n"
    ".global quillory_world_city_data_end\n"
    ".hidden quillory_world_city_data_end\n"
    "quillory_world_city_data_end:\n"
    ".byte 0\n"
    ".previous\n");

extern "C" const char quillory_world_city_data[];
extern "C" const char quillory_world_city_data_end[];

namespace quillory {

const WorldCities& BuiltInWorldCities() {
    static const WorldCities cities(
        std::string_view(quillory_world_city_data, static_cast<std::size_t>(quillory_world_city_data_end - quillory_world_city_data)));
    return cities;
}

}  // namespace quillory
