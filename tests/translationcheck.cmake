# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a text of the programs has no finished translation: lupdate reads the programs'
# sources into a copy of each .ts file in translations/, as the translator's update would, and
# every message then marked unfinished (a new text, a changed one, one never translated) or
# vanished (a translation no source text uses any more) is named.
#
# cmake -DLUPDATE=lupdate -DROOT=dir -DWORK_DIR=dir -P translationcheck.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB translations "${ROOT}/translations/*.ts")
if(NOT translations)
    message(FATAL_ERROR "no translations in ${ROOT}/translations")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(faults 0)
foreach(translation IN LISTS translations)
    get_filename_component(name "${translation}" NAME)
    file(COPY "${translation}" DESTINATION "${WORK_DIR}")
    execute_process(
        COMMAND "${LUPDATE}" -silent -locations none common game editor -ts "${WORK_DIR}/${name}"
        WORKING_DIRECTORY "${ROOT}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(READ "${WORK_DIR}/${name}" updated)
    string(REGEX MATCHALL "<source>[^<]*(<byte[^>]*>[^<]*)*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\"" open_messages "${updated}")
    list(LENGTH open_messages open_count)
    if(open_count GREATER 0)
        math(EXPR faults "${faults} + ${open_count}")
        message(SEND_ERROR "${name}: ${open_count} texts without a finished translation "
                           "(run the update_translations target and translate them in Qt Linguist):")
        foreach(message IN LISTS open_messages)
            string(REGEX REPLACE "</source>.*" "" message "${message}")
            string(REPLACE "<source>" "" message "${message}")
            message("    ${message}")
        endforeach()
    endif()
endforeach()
if(faults EQUAL 0)
    message(STATUS "every text has its translation")
endif()
