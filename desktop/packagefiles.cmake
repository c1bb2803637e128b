# SPDX-License-Identifier: GPL-3.0-or-later

# Files installed compressed, as man reads its pages and Debian wants them and its changelogs.

find_program(TARSO_GZIP gzip REQUIRED)

# Writes INPUT compressed as OUTPUT at the highest level and without a name or time stamp, so that
# the same text always gives the same bytes.
function(tarso_gzip input output)
    execute_process(COMMAND ${TARSO_GZIP} -9 --no-name --stdout ${input} OUTPUT_FILE ${output}
                    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Fills in the manual page TEMPLATE (NAME.SECTION.in) and installs it compressed in its section.
function(tarso_install_manual_page template)
    get_filename_component(page ${template} NAME_WLE)
    get_filename_component(section ${page} LAST_EXT)
    string(SUBSTRING ${section} 1 -1 section)
    configure_file(${template} ${CMAKE_CURRENT_BINARY_DIR}/${page} @ONLY)
    tarso_gzip(${CMAKE_CURRENT_BINARY_DIR}/${page} ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
