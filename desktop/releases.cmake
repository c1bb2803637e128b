# SPDX-License-Identifier: GPL-3.0-or-later

# The release list NEWS, read once for the two places that show it: the Debian package's
# changelog and the metainfo's release notes.

# "Wed, 16 Dec 2026 00:00:00 +0000" for 2026-12-16: a Debian changelog dates its entries so.
function(tarso_changelog_date date out)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "NEWS: \"${date}\" is no date of the form 2026-12-16")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    set(day "${CMAKE_MATCH_3}")
    # Sakamoto's weekday, 0 for Sunday: each month's offset, and January and February counted
    # in the year before, behind its leap day.
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR month_index "${month} - 1")
    list(GET month_offsets ${month_index} offset)
    set(weekday_year ${year})
    if(month LESS 3)
        math(EXPR weekday_year "${year} - 1")
    endif()
    math(EXPR weekday "(${weekday_year} + ${weekday_year} / 4 - ${weekday_year} / 100 + ${weekday_year} / 400
                       + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${month_index} month_name)
    set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Reads NEWS: a line "VERSION YYYY-MM-DD" opens a release, "- " starts one of its changes, and an
# indented line goes on with the change above it. Sets in the caller's scope
# TARSO_RELEASES_XML, the metainfo's <release> elements, and TARSO_DEBIAN_CHANGELOG, the text of
# changelog.Debian, whose entries MAINTAINER signs for the package's REVISION of each release.
# The newest release must be VERSION of DATE, so that a new version cannot ship without its entry.
function(tarso_read_releases news version date maintainer revision)
    # CMake's lists split at semicolons and stumble over brackets: those travel as stand-ins.
    string(ASCII 1 semicolon)
    string(ASCII 2 open_bracket)
    string(ASCII 3 close_bracket)
    file(READ "${news}" text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${open_bracket}" text "${text}")
    string(REPLACE "]" "${close_bracket}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")

    set(xml)
    set(changelog)
    set(release)
    set(in_change FALSE)
    foreach(line IN LISTS lines)
        # The changelog indents each line by two more; Debian reads lines of 80 characters.
        string(LENGTH "${line}" length)
        if(release AND length GREATER 78)
            message(FATAL_ERROR "NEWS: a line of a release longer than 78 characters: \"${line}\"")
        endif()
        string(REPLACE "&" "&amp;" xml_line "${line}")
        string(REPLACE "<" "&lt;" xml_line "${xml_line}")
        string(REPLACE ">" "&gt;" xml_line "${xml_line}")
        if(line MATCHES "^([0-9][0-9.]*) ([0-9-]+)$")
            if(release)
                tarso_close_release()
            else()
                set(newest "${CMAKE_MATCH_1}")
                set(newest_date "${CMAKE_MATCH_2}")
            endif()
            set(release "${CMAKE_MATCH_1}")
            tarso_changelog_date("${CMAKE_MATCH_2}" release_date)
            string(APPEND xml "    <release version=\"${release}\" date=\"${CMAKE_MATCH_2}\">\n"
                              "      <description>\n        <ul>\n")
            string(APPEND changelog "tarso (${release}-${revision}) unstable; urgency=medium\n\n")
        elseif(release AND line MATCHES "^- (.+)$")
            tarso_close_change()
            string(APPEND changelog "  * ${CMAKE_MATCH_1}")
            string(REGEX REPLACE "^- " "" xml_line "${xml_line}")
            string(APPEND xml "          <li>${xml_line}")
            set(in_change TRUE)
        elseif(in_change AND line MATCHES "^  +(.+)$")
            string(APPEND changelog "\n    ${CMAKE_MATCH_1}")
            string(REGEX REPLACE "^ +" "" xml_line "${xml_line}")
            string(APPEND xml " ${xml_line}")
        elseif(release AND NOT line STREQUAL "")
            message(FATAL_ERROR "NEWS: a release lists its changes, each starting with \"- \": \"${line}\"")
        endif()
    endforeach()
    if(NOT release)
        message(FATAL_ERROR "NEWS: no release")
    endif()
    tarso_close_release()
    if(NOT newest STREQUAL version OR NOT newest_date STREQUAL date)
        message(FATAL_ERROR "NEWS: the newest release is ${newest} of ${newest_date}, the project is ${version} of ${date}")
    endif()

    foreach(output IN ITEMS xml changelog)
        string(REPLACE "${semicolon}" ";" ${output} "${${output}}")
        string(REPLACE "${open_bracket}" "[" ${output} "${${output}}")
        string(REPLACE "${close_bracket}" "]" ${output} "${${output}}")
    endforeach()
    string(REGEX REPLACE "\n$" "" xml "${xml}")
    string(REGEX REPLACE "\n$" "" changelog "${changelog}")
    set(TARSO_RELEASES_XML "${xml}" PARENT_SCOPE)
    set(TARSO_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()

# The end of the change and the release being read, in tarso_read_releases.
macro(tarso_close_change)
    if(in_change)
        string(APPEND xml "</li>\n")
        string(APPEND changelog "\n")
        set(in_change FALSE)
    endif()
endmacro()

macro(tarso_close_release)
    tarso_close_change()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    string(APPEND changelog "\n -- ${maintainer}  ${release_date}\n\n")
endmacro()
