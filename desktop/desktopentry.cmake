# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the desktop entry TEMPLATE with its Exec line naming PROGRAM by its full installed path
# and installs it into DESTINATION. Runs at install time, when the prefix is known, so that the
# menu entry starts the program wherever the tree went (a package, a scratch prefix), whether or
# not that folder is on the PATH.
if(NOT IS_ABSOLUTE "${PROGRAM}")
    set(PROGRAM "${CMAKE_INSTALL_PREFIX}/${PROGRAM}")
endif()

# The Exec line's own quoting: a path with a space or a reserved character goes in double
# quotes with ", `, $ and \ escaped, and the key's string escaping doubles each backslash once
# more; a percent sign would start a field code.
set(exec "${PROGRAM}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
    foreach(reserved "\"" "`" "$")
        string(REPLACE "${reserved}" "\\\\${reserved}" exec "${exec}")
    endforeach()
    set(exec "\"${exec}\"")
endif()

file(READ "${TEMPLATE}" entry)
# Install scripts run under the old variable rules, which would read a quoted @PROGRAM@ as a
# variable; string(CONFIGURE) fills it in the same under either.
set(PROGRAM "${exec}")
string(CONFIGURE "${entry}" entry @ONLY)
get_filename_component(name "${TEMPLATE}" NAME_WLE)
# A staging folder of its own per destination, so that two installs at once do not share one.
string(MD5 staging_key "$ENV{DESTDIR}${DESTINATION}")
set(staged "${STAGING}/${staging_key}/${name}")
file(WRITE "${staged}" "${entry}")
file(INSTALL "${staged}" DESTINATION "${DESTINATION}")
file(REMOVE_RECURSE "${STAGING}/${staging_key}")
