# cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=... -DWINDOW_DIR=<libdir>/quillory -P install_test.cmake
# Installs the build into PREFIX, starts the installed program (its window, and a subcommand
# without a display, with the modules it loads on demand), checks the launcher, the icon, the
# metainfo, the manual page and the bash completion, and runs desktop-file-validate, appstreamcli
# and groff when they are installed.
cmake_minimum_required(VERSION 3.25)

set(id com.example.Quillory)
set(failures 0)
macro(fail)
  message(SEND_ERROR ${ARGN})
  math(EXPR failures "${failures} + 1")
endmacro()

# A build of the program alone brings all the install needs: the rendered icons go first and
# come back with it.
file(REMOVE_RECURSE ${BUILD_DIR}/dist/icons)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target quillory
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the program alone failed (${rc}):\n${out}")
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(share ${PREFIX}/share)
set(expected
  ${PREFIX}/bin/quillory
  ${PREFIX}/${WINDOW_DIR}/quillory_window.so
  ${PREFIX}/${WINDOW_DIR}/quillory_holiday_ics.so
  ${PREFIX}/${WINDOW_DIR}/quillory_zone_long_names.so
  ${PREFIX}/${WINDOW_DIR}/quillory_icu.so
  ${share}/man/man1/quillory.1
  ${share}/bash-completion/completions/quillory
  ${share}/applications/${id}.desktop
  ${share}/metainfo/${id}.metainfo.xml
  ${share}/doc/quillory/chinese_months.LICENSE
  ${share}/doc/quillory/cities.LICENSE
  ${share}/icons/hicolor/scalable/apps/${id}.svg)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${file})
    fail("not installed: ${file}")
  endif()
endforeach()

# Each PNG is a real PNG of its directory's size: width and height stand in the IHDR chunk.
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${id}.png)
  if(NOT EXISTS ${png})
    fail("not installed: ${png}")
    continue()
  endif()
  file(READ ${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR want "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" want "${want}")
  string(LENGTH "${want}" len)
  while(len LESS 8)
    string(PREPEND want "0")
    math(EXPR len "${len} + 1")
  endwhile()
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("not a PNG: ${png}")
  elseif(NOT width STREQUAL want OR NOT height STREQUAL want)
    fail("${png} is 0x${width} by 0x${height}, not ${size} by ${size}")
  endif()
endforeach()

# Installed stripped: the debugging sections stay in the build tree.
find_program(READELF readelf)
foreach(binary ${PREFIX}/bin/quillory ${PREFIX}/${WINDOW_DIR}/quillory_window.so ${PREFIX}/${WINDOW_DIR}/quillory_holiday_ics.so
               ${PREFIX}/${WINDOW_DIR}/quillory_zone_long_names.so ${PREFIX}/${WINDOW_DIR}/quillory_icu.so)
  if(READELF AND EXISTS ${binary})
    execute_process(COMMAND ${READELF} -S ${binary} OUTPUT_VARIABLE sections)
    if(sections MATCHES "\\.debug_info|\\.symtab")
      fail("${binary} is installed with its debugging symbols")
    endif()
  endif()
endforeach()

# The installed program starts on its own, away from the build tree: it shows its window and
# quits after the first frame. It keeps its settings with the user's (a scratch config folder
# here), not beside itself, although the prefix is writable.
set(config ${PREFIX}-config)
file(REMOVE_RECURSE ${config})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QUILLORY_QUIT_AFTER_SHOW=1 XDG_CONFIG_HOME=${config}
          ${PREFIX}/bin/quillory
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 60)
if(NOT rc EQUAL 0)
  fail("the installed program did not start and quit cleanly (${rc}):\n${out}")
endif()
if(NOT EXISTS ${config}/quillory/quillory.ini)
  fail("the installed program kept no settings in ${config}/quillory/")
endif()
if(EXISTS ${PREFIX}/bin/quillory.ini)
  fail("the installed program wrote its settings beside itself: ${PREFIX}/bin/quillory.ini")
endif()

# A subcommand of the installed program runs without a display and answers on its output.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          XDG_CONFIG_HOME=${config} ${PREFIX}/bin/quillory facts 2013-02-05 --json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "\"iso_week_date\": \"2013-W06-2\"")
  fail("quillory facts without a display (${rc}):\n${out}${err}")
endif()
# Its calendars of the world other than the three shown by default come from ICU's module, found
# through the run path too; neither the program nor the window's module names ICU itself.
if(NOT out MATCHES "\"calendar_hebrew\": \"25 Shevat 5773\"")
  fail("quillory facts of the installed program without the Hebrew date:\n${out}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${config} ${PREFIX}/bin/quillory facts 2013-02-05 --fields calendar_persian --json
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "\"calendar_persian\": ?\"Bahman 17, 1391 AP\"")
  fail("quillory facts of the installed program without ICU's Persian date (${rc}):\n${out}${err}")
endif()
if(READELF)
  foreach(binary ${PREFIX}/bin/quillory ${PREFIX}/${WINDOW_DIR}/quillory_window.so)
    execute_process(COMMAND ${READELF} -d ${binary} OUTPUT_VARIABLE dynamic)
    if(dynamic MATCHES "NEEDED\\)[^\n]*libicu")
      fail("${binary} links ICU, which only quillory_icu.so should:\n${dynamic}")
    endif()
  endforeach()
endif()
# And a run maps ICU only when it asks for something only ICU has: not for the facts of a day (the
# default calendars' texts come from a table), nor for moments with IANA zone names.
file(WRITE ${PREFIX}-moments.txt "2026-12-16 09:00 America/New_York\n2026-12-16T14:00:00Z\n")
foreach(run "facts;2026-12-16" "facts;2026-12-16;--fields;date,weekday" "convert;-;--to;Asia/Tokyo")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs XDG_CONFIG_HOME=${config} ${PREFIX}/bin/quillory ${run}
    INPUT_FILE ${PREFIX}-moments.txt RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE loaded TIMEOUT 60)
  if(NOT rc EQUAL 0 OR loaded MATCHES "libicu|quillory_icu")
    string(REPLACE ";" " " shown "${run}")
    fail("quillory ${shown} loaded ICU (${rc}):\n${out}${loaded}")
  endif()
endforeach()

# The installed program finds the iCalendar module through its run path, which is the modules'
# folder alone.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          XDG_CONFIG_HOME=${config} ${PREFIX}/bin/quillory holidays 2027 --preset us --ics
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^BEGIN:VCALENDAR")
  fail("quillory holidays --ics of the installed program (${rc}):\n${out}${err}")
endif()
if(READELF)
  execute_process(COMMAND ${READELF} -d ${PREFIX}/bin/quillory OUTPUT_VARIABLE dynamic)
  if(NOT dynamic MATCHES "RUNPATH\\)[^\n]*\\[\\$ORIGIN/[^]:]*quillory\\]")
    fail("the installed program's run path is not the modules' folder alone:\n${dynamic}")
  endif()
endif()

# ... and the module of the local zone's long names, which only `zone` asks for.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM TZ=Europe/Berlin
          LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 XDG_CONFIG_HOME=${config} ${PREFIX}/bin/quillory zone 2027-07-01T12:00:00
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "Central European (Standard|Summer) Time")
  fail("quillory zone of the installed program gives no long name of the zone (${rc}):\n${out}${err}")
endif()

# The installed program needs neither Qt nor ICU itself (the window's module brings Qt, ICU has a
# module of its own), and a subcommand's run loads neither.
if(READELF AND dynamic MATCHES "NEEDED\\)[^\n]*\\[lib(Qt6|icu)")
  fail("the installed program needs Qt or ICU itself:\n${dynamic}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM LD_DEBUG=libs
          XDG_CONFIG_HOME=${config} ${PREFIX}/bin/quillory facts 2013-02-05 --fields date
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT err MATCHES "calling init: " OR err MATCHES "calling init: [^\n]*/lib(Qt6|icu)")
  fail("quillory facts --fields date of the installed program loads Qt or ICU (${rc}):\n${out}${err}")
endif()

# The manual page renders without a warning.
find_program(GROFF groff)
if(GROFF)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${share}/man/man1/quillory.1
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    fail("groff on the manual page:\n${out}")
  endif()
else()
  message(STATUS "groff not installed: manual page not rendered")
endif()

# The launcher starts the installed executable and names the installed icon.
file(STRINGS ${share}/applications/${id}.desktop desktop)
if(NOT "Exec=quillory" IN_LIST desktop)
  fail("the launcher does not run bin/quillory")
endif()
if(NOT "Icon=${id}" IN_LIST desktop)
  fail("the launcher does not name the icon ${id}")
endif()

# Software centres show the newest release: it must be this version.
file(READ ${share}/metainfo/${id}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  fail("the metainfo has no release ${VERSION}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${share}/applications/${id}.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # It exits 0 on warnings and hints: any message counts as a failure.
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    fail("desktop-file-validate:\n${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not installed: launcher not validated")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${share}/metainfo/${id}.metainfo.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("appstreamcli validate:\n${out}")
  endif()
  execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("appstreamcli validate-tree:\n${out}")
  endif()
else()
  message(STATUS "appstreamcli not installed: metainfo not validated")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} install check(s) failed")
endif()
message(STATUS "installed and validated under ${PREFIX}")
