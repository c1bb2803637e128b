# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the Debian package's files once they are staged. Debian keeps games in
# /usr/games (its policy, 11.11), where an install into a prefix of one's own keeps them in bin/,
# on that prefix's PATH: this moves the programs there, and the menu entries' Exec lines with
# them. The editor starts the game it tries a level in from its own folder, so the two stay
# together.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
foreach(program IN LISTS CPACK_TARSO_GAMES)
    if(NOT EXISTS "${usr}/${CPACK_TARSO_BINDIR}/${program}")
        message(FATAL_ERROR "${program} is not staged in ${usr}/${CPACK_TARSO_BINDIR}")
    endif()
    file(RENAME "${usr}/${CPACK_TARSO_BINDIR}/${program}" "${usr}/games/${program}")
endforeach()
file(GLOB left_behind "${usr}/${CPACK_TARSO_BINDIR}/*")
if(NOT left_behind)
    file(REMOVE_RECURSE "${usr}/${CPACK_TARSO_BINDIR}")
endif()

file(GLOB entries "${usr}/${CPACK_TARSO_DATADIR}/applications/*.desktop")
set(from "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_TARSO_BINDIR}/")
set(to "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/")
foreach(entry IN LISTS entries)
    file(READ "${entry}" text)
    string(REPLACE "${from}" "${to}" text "${text}")
    # An entry that starts no moved program would start nothing.
    if(NOT text MATCHES "\n${to}")
        message(FATAL_ERROR "${entry} starts no program in ${CPACK_PACKAGING_INSTALL_PREFIX}/games")
    endif()
    file(WRITE "${entry}" "${text}")
endforeach()
