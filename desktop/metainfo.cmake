# SPDX-License-Identifier: GPL-3.0-or-later

# Fills in the metainfo TEMPLATE as OUTPUT for the program of the application id APP_ID (a
# variable of the caller's). Its screenshots are the README's pictures, docs/*.png
# of the repository, fetched from the project's web address TARSO_WEB_ADDRESS. While there is
# none, the home page and the screenshots are left out: a software centre takes only web
# addresses there, and none is better than one that leads nowhere.
function(tarso_configure_metainfo template output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${template}")
    file(READ "${template}" text)
    if(NOT TARSO_WEB_ADDRESS)
        string(REGEX REPLACE "\n *<url [^\n]*" "" text "${text}")
        string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" text "${text}")
    endif()
    file(CONFIGURE OUTPUT "${output}" CONTENT "${text}" @ONLY)
endfunction()
