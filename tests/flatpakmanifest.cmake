# SPDX-License-Identifier: GPL-3.0-or-later

# Checks what can be checked of the Flatpak manifest without building it (flatpak-builder needs
# the network for the runtime and the sources): it parses, it is the application id's own, it
# builds the programs with that id and names the editor's under it, so that Flatpak exports both
# menu entries, the folder it builds from is this tree, it builds SDL 2 and SDL_mixer, and it
# asks for exactly the access the game needs: a display, sound and game controllers, and no
# folder of the player's (the game's own data lie in the sandbox's XDG folders).
#
# cmake -DMANIFEST=file -DPROGRAMS=Tarso;TarsoEdit;tarso-levels -P flatpakmanifest.cmake

cmake_minimum_required(VERSION 3.25)

set(faults "")
macro(fault text)
    string(APPEND faults "\n  ${text}")
endmacro()

file(READ "${MANIFEST}" manifest)
string(JSON app_id ERROR_VARIABLE error GET "${manifest}" app-id)
if(error)
    message(FATAL_ERROR "${MANIFEST}: no JSON with an app-id: ${error}")
endif()
get_filename_component(manifest_dir "${MANIFEST}" DIRECTORY)
get_filename_component(manifest_name "${MANIFEST}" NAME)
if(NOT manifest_name STREQUAL "${app_id}.json")
    fault("the manifest is not named after its app-id ${app_id}")
endif()

string(JSON runtime GET "${manifest}" runtime)
string(JSON sdk GET "${manifest}" sdk)
if(NOT runtime STREQUAL "org.kde.Platform" OR NOT sdk STREQUAL "org.kde.Sdk")
    fault("the runtime is ${runtime} with ${sdk}, not KDE's, which brings Qt 6")
endif()
string(JSON command GET "${manifest}" command)
if(NOT command IN_LIST PROGRAMS)
    fault("the command ${command} is none of the programs ${PROGRAMS}")
endif()

set(intended --socket=wayland --socket=fallback-x11 --share=ipc --socket=pulseaudio --device=input)
set(asked)
string(JSON count LENGTH "${manifest}" finish-args)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON argument GET "${manifest}" finish-args ${index})
    list(APPEND asked "${argument}")
endforeach()
list(SORT asked)
list(SORT intended)
if(NOT asked STREQUAL intended)
    fault("the finish-args are \"${asked}\", not \"${intended}\"")
endif()

set(modules)
string(JSON count LENGTH "${manifest}" modules)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${manifest}" modules ${index} name)
    list(APPEND modules "${name}")
endforeach()
foreach(needed IN ITEMS SDL2 SDL2_mixer tarso)
    if(NOT needed IN_LIST modules)
        fault("no module ${needed}")
    endif()
endforeach()
list(FIND modules tarso tarso_index)
if(tarso_index GREATER -1)
    string(JSON source_path GET "${manifest}" modules ${tarso_index} sources 0 path)
    get_filename_component(source_dir "${manifest_dir}/${source_path}" ABSOLUTE)
    if(NOT EXISTS "${source_dir}/CMakeLists.txt" OR NOT EXISTS "${source_dir}/levels")
        fault("the tarso module builds from ${source_dir}, which is no Tarso source tree")
    endif()
    string(JSON commands GET "${manifest}" modules ${tarso_index} build-commands)
    if(NOT commands MATCHES "-DTARSO_APP_ID=${app_id}[ \"]")
        fault("the programs are not built with the application id ${app_id}")
    endif()
    # Flatpak exports only files named after the application id, followed by a dot.
    if(NOT commands MATCHES "-DTARSO_EDITOR_APP_ID=${app_id}\\.[A-Za-z]")
        fault("the editor's application id does not start with ${app_id}.")
    endif()
    foreach(target IN LISTS PROGRAMS ITEMS tarso-sdl stock_levels)
        if(NOT commands MATCHES "--target [^\"]*${target}[ \"]")
            fault("the build does not make ${target}")
        endif()
    endforeach()
endif()

if(faults)
    message(FATAL_ERROR "${MANIFEST}:${faults}")
endif()
message(STATUS "${manifest_name}: ${app_id} on ${runtime}, modules ${modules}, finish-args ${asked}")
