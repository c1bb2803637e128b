# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a source of a widget-free library names anything of Qt Gui or Qt Widgets: an
# include of either module or one of their classes. Qt Core's include root reaches every module,
# so the compiler alone would let such a slip through.
#
# cmake -DSOURCE_DIRS="dir;dir" -DFORBIDDEN_INCLUDE_DIRS="qt/QtGui;qt/QtWidgets" -P layerguard.cmake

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
