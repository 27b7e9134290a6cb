// The world's holiday data (data/holidays/holidays.txt) built into the library as it is, so that
// neither the program nor its tests look for a file at run time. CMake names the file.

#ifndef QUILLORY_WORLD_HOLIDAY_DATA
#error "QUILLORY_WORLD_HOLIDAY_DATA must name data/holidays/holidays.txt"
#endif

asm(".section .rodata\n"
    ".global quillory_world_holiday_data\n"
    ".hidden quillory_world_holiday_data\n"
    ".type quillory_world_holiday_data, @object\n"
    ".balign 16\n"
    "quillory_world_holiday_data:\n"
    ".incbin \"" QUILLORY_WORLD_HOLIDAY_DATA "\"\n"
    ".global quillory_world_holiday_data_end\n"
    ".hidden quillory_world_holiday_data_end\n"
    "quillory_world_holiday_data_end:\n"
    ".byte 0\n"
    ".previous\n");
