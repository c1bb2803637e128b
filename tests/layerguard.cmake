# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source of a widget-free library names anything of Qt Gui or Qt Widgets: an
# include of either module or one of their classes. Qt Core's include root reaches every module,
# so the compiler alone would let such a slip through.
#
# It also keeps every arrow pointing down to the tools: no source under the programs' folders
# and the shared code (LOWER_DIRS) includes a header that lies in TOOLS_DIR, however it names
# it (by a path from the root or its own folder, by a relative path or by its name alone), and
# TOOLS_DIR holds programs only, no library.
#
# cmake -DSOURCE_DIRS="dir;dir" -DFORBIDDEN_INCLUDE_DIRS="qt/QtGui;qt/QtWidgets"
#       -DROOT=dir -DLOWER_DIRS="common;game;editor" -DTOOLS_DIR=tools -P layerguard.cmake

cmake_minimum_required(VERSION 3.25)

set(forbidden_names)
foreach(module_dir IN LISTS FORBIDDEN_INCLUDE_DIRS)
    get_filename_component(module "${module_dir}" NAME)
    list(APPEND forbidden_names "${module}")
    file(GLOB headers RELATIVE "${module_dir}" "${module_dir}/Q*")
    list(APPEND forbidden_names ${headers})
endforeach()
if(NOT forbidden_names)
    message(FATAL_ERROR "no Qt Gui or Widgets headers found in: ${FORBIDDEN_INCLUDE_DIRS}")
endif()
list(REMOVE_DUPLICATES forbidden_names)

set(faults 0)
foreach(source_dir IN LISTS SOURCE_DIRS)
    file(GLOB_RECURSE sources "${source_dir}/*.h" "${source_dir}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" lines)
        set(line_number 0)
        foreach(line IN LISTS lines)
            math(EXPR line_number "${line_number} + 1")
            string(REGEX MATCHALL "Q[A-Za-z0-9_]+" names "${line}")
            foreach(name IN LISTS names)
                if(name IN_LIST forbidden_names)
                    message(SEND_ERROR "${source}:${line_number}: ${name} belongs to Qt Gui or Qt Widgets")
                    math(EXPR faults "${faults} + 1")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} use(s) of Qt Gui or Qt Widgets in a widget-free library")
endif()
message(STATUS "no Qt Gui or Widgets in: ${SOURCE_DIRS}")

# The headers of the tools, each by its path and by its name alone.
file(GLOB_RECURSE tool_headers "${TOOLS_DIR}/*.h" "${TOOLS_DIR}/*.hpp" "${TOOLS_DIR}/*.inc")
if(NOT IS_DIRECTORY "${TOOLS_DIR}")
    message(FATAL_ERROR "no tools folder: ${TOOLS_DIR}")
endif()
set(tool_header_names)
foreach(header IN LISTS tool_headers)
    get_filename_component(name "${header}" NAME)
    list(APPEND tool_header_names "${name}")
endforeach()

# Whether an include names a file in the tools: "tools/..." from the root, a relative path that
# climbs into them, or a name that only a tool's header has (the include paths are not known
# here, so a name the tools share with a lower header counts too: it is one shared name too many).
function(include_reaches_tools source included result)
    get_filename_component(source_dir "${source}" DIRECTORY)
    get_filename_component(name "${included}" NAME)
    set(reaches FALSE)
    foreach(base IN ITEMS "${source_dir}" "${ROOT}")
        get_filename_component(resolved "${base}/${included}" ABSOLUTE)
        string(FIND "${resolved}/" "${TOOLS_DIR}/" at)
        if(at EQUAL 0)
            set(reaches TRUE)
        endif()
    endforeach()
    if(name IN_LIST tool_header_names)
        set(reaches TRUE)
    endif()
    set(${result} ${reaches} PARENT_SCOPE)
endfunction()

set(faults 0)
foreach(lower_dir IN LISTS LOWER_DIRS)
    file(GLOB_RECURSE sources "${lower_dir}/*.h" "${lower_dir}/*.cpp" "${lower_dir}/*.in")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
            include_reaches_tools("${source}" "${included}" reaches)
            if(reaches)
                message(SEND_ERROR "${source}: includes ${included}, which lies in ${TOOLS_DIR}")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()
file(GLOB_RECURSE tool_lists "${TOOLS_DIR}/CMakeLists.txt")
foreach(list_file IN LISTS tool_lists)
    file(STRINGS "${list_file}" libraries REGEX "^[ \t]*add_library[ \t]*\\(")
    foreach(line IN LISTS libraries)
        message(SEND_ERROR "${list_file}: ${line}: the tools' folder holds programs only")
        math(EXPR faults "${faults} + 1")
    endforeach()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} arrow(s) pointing up into ${TOOLS_DIR}")
endif()
message(STATUS "nothing in ${LOWER_DIRS} reaches into ${TOOLS_DIR}")
