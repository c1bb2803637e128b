# SPDX-License-Identifier: GPL-3.0-or-later

# Runs `reuse lint` (Debian reuse) on the source tree and fails on any finding, and on a file it
# could not read, which it reports without failing. Where reuse is not installed, says so and
# passes, which the test takes for a skip.
#
# cmake -DSOURCE_DIR=dir -P reuselint.cmake

cmake_minimum_required(VERSION 3.25)

find_program(REUSE reuse)
if(NOT REUSE)
    message("reuse is not installed (Debian reuse): the tree's licensing is not checked")
    return()
endif()
execute_process(COMMAND "${REUSE}" --root "${SOURCE_DIR}" lint
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR errors MATCHES "ERROR|WARNING")
    message(FATAL_ERROR "reuse lint: ${output}${errors}")
endif()
message(STATUS "reuse lint: the tree is compliant")
