# SPDX-License-Identifier: GPL-3.0-or-later

# Fails for every C++, CMake or shell file of the source tree that does not open with its licence
# line, and for every manual page, menu entry, metainfo template or MIME type without its own, so
# that a new file cannot forget it. The tree is walked as it lies on disk, a git checkout or not; .git and
# the build folders inside it (those holding a CMakeCache.txt) are passed by. A script keeps its
# "#!" line first and an XML file its declaration, so there the licence line is the second.
#
# cmake -DSOURCE_DIR=dir -P licenceguard.cmake

cmake_minimum_required(VERSION 3.25)

# The tag is put together, so that reuse, which reads every file's licence lines, takes these for
# none of this file's own.
set(spdx_tag "SPDX-License")
string(APPEND spdx_tag "-Identifier:")
set(project_licence "${spdx_tag} GPL-3.0-or-later")

# The line `path` must carry its licence in, in its own comment syntax; empty for a file that
# carries none (data, pictures, level texts, corpora).
function(licence_line_for path first_line out)
    get_filename_component(name "${path}" NAME)
    set(line "")
    if(name MATCHES "\\.(cpp|h)$")
        set(line "// ${project_licence}")
    elseif(name STREQUAL "CMakeLists.txt" OR name MATCHES "\\.(cmake|sh|desktop\\.in)$"
           OR first_line MATCHES "^#!")
        set(line "# ${project_licence}")
    elseif(name MATCHES "\\.[1-9]\\.in$")
        set(line ".\\\" ${project_licence}")
    elseif(name MATCHES "\\.metainfo\\.xml\\.in$")
        # Software centres take metadata under a licence as free as CC0 only.
        set(line "<!-- ${spdx_tag} CC0-1.0 -->")
    elseif(name MATCHES "\\.mime\\.xml$")
        set(line "<!-- ${project_licence} -->")
    endif()
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

function(check_file path)
    # Only the start of a file is read, so that pictures and corpora cost nothing.
    file(READ "${path}" start LIMIT 400)
    string(FIND "${start}" "\n" line_end)
    string(SUBSTRING "${start}" 0 ${line_end} first_line)
    licence_line_for("${path}" "${first_line}" expected)
    if(expected STREQUAL "")
        return()
    endif()
    set(line "${first_line}")
    if(first_line MATCHES "^(#!|<\\?xml)")
        set(line "")
        if(line_end GREATER -1)
            math(EXPR line_start "${line_end} + 1")
            string(SUBSTRING "${start}" ${line_start} -1 rest)
            string(FIND "${rest}" "\n" line_end)
            string(SUBSTRING "${rest}" 0 ${line_end} line)
        endif()
    endif()
    set_property(GLOBAL APPEND PROPERTY checked "${path}")
    if(NOT line STREQUAL expected)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
        message("${shown}: \"${line}\" where \"${expected}\" belongs")
        set_property(GLOBAL APPEND PROPERTY faults "${path}")
    endif()
endfunction()

function(check_folder dir)
    if(EXISTS "${dir}/CMakeCache.txt")
        return()
    endif()
    file(GLOB entries LIST_DIRECTORIES true "${dir}/*")
    foreach(entry IN LISTS entries)
        get_filename_component(name "${entry}" NAME)
        if(IS_SYMLINK "${entry}" OR name STREQUAL ".git")
            continue()
        elseif(IS_DIRECTORY "${entry}")
            check_folder("${entry}")
        else()
            check_file("${entry}")
        endif()
    endforeach()
endfunction()

if(NOT IS_DIRECTORY "${SOURCE_DIR}" OR NOT EXISTS "${SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "SOURCE_DIR is no source tree: \"${SOURCE_DIR}\"")
endif()
check_folder("${SOURCE_DIR}")

get_property(checked GLOBAL PROPERTY checked)
get_property(faults GLOBAL PROPERTY faults)
list(LENGTH checked checked_count)
list(LENGTH faults fault_count)
if(fault_count GREATER 0)
    message(FATAL_ERROR "${fault_count} of ${checked_count} source files without their licence line")
endif()
message(STATUS "all ${checked_count} source files open with their licence line")
