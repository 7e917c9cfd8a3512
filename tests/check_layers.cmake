# Fails when a source file includes a header of a layer above its own, or when the folders of one layer
# include each other in a loop. Each layer's library sees only the headers of its own layer and those
# below, so an upward include does not build either; this says which file and which layer at once.
# Within base, readers, features and services the folders include each other one way only.
# Every include is mapped to the file it really names (window headers are "gui/...", the command
# line's "cli/..."), so a window header can never pass for a core one of the same folder name.
#
#   0 base      common platform app
#   1 readers   device music tags photos
#   2 features  notes pim news
#   3 services  session
#   4 programs  gui cli
#
# Usage: cmake -DSOURCE_DIR=/path/to/src -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(roots base readers features services)
set(layer_of_base 0)
set(layer_of_readers 1)
set(layer_of_features 2)
set(layer_of_services 3)
set(layer_of_gui 4)
set(layer_of_cli 4)

# The part (layer root and folder) of a path below SOURCE_DIR: "readers/music", "gui/pim", "cli".
function(part_of rel out_part out_layer)
    if(rel MATCHES "^(base|readers|features|services)/([a-z]+)/")
        set(${out_part} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
        set(${out_layer} ${layer_of_${CMAKE_MATCH_1}} PARENT_SCOPE)
    elseif(rel MATCHES "^(gui)/([a-z]+)/")
        set(${out_part} "gui/${CMAKE_MATCH_2}" PARENT_SCOPE)
        set(${out_layer} 4 PARENT_SCOPE)
    elseif(rel MATCHES "^(gui|cli)/")
        set(${out_part} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        set(${out_layer} 4 PARENT_SCOPE)
    else()
        set(${out_part} "" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(bad "")
set(parts "")
set(checked 0)
foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    part_of("${rel}" own own_layer)
    if(NOT own)
        list(APPEND bad "${rel}: in no layer")
        continue()
    endif()
    list(APPEND parts ${own})
    file(STRINGS ${f} includes REGEX "^#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "\"([^\"]+)\"" target "${line}")
        set(name ${CMAKE_MATCH_1})
        # The file the include names: a window or command-line header by its prefix, else the core
        # header of that folder (a generated header, found in none, is skipped).
        set(real "")
        if(name MATCHES "^(gui|cli)/" AND EXISTS ${SOURCE_DIR}/${name})
            set(real ${name})
        else()
            foreach(root IN LISTS roots)
                if(NOT real AND EXISTS ${SOURCE_DIR}/${root}/${name})
                    set(real ${root}/${name})
                endif()
            endforeach()
        endif()
        if(NOT real)
            continue()
        endif()
        part_of("${real}" to to_layer)
        if(to_layer GREATER own_layer)
            list(APPEND bad "${rel} (${own}) includes ${target}, which is ${real}")
        elseif(to_layer EQUAL own_layer AND NOT to STREQUAL own)
            string(REPLACE "/" "_" key ${own})
            list(APPEND edges_${key} ${to})
            string(REPLACE "/" "_" why_key "${key}_${to}")
            set(why_${why_key} "${rel} includes ${target}")
        endif()
    endforeach()
    math(EXPR checked "${checked} + 1")
endforeach()
if(checked LESS 100)
    message(FATAL_ERROR "only ${checked} source files found under ${SOURCE_DIR}")
endif()

# A core folder that reaches itself through the folders of its own layer is in a loop. The window's
# folders are one program (the main form holds the pages, the pages build on its tab page) and are
# not held to this.
list(REMOVE_DUPLICATES parts)
list(FILTER parts EXCLUDE REGEX "^(gui|cli)")
foreach(start IN LISTS parts)
    string(REPLACE "/" "_" start_key ${start})
    set(seen "")
    set(queue ${edges_${start_key}})
    set(path_note "")
    while(queue)
        list(POP_FRONT queue next)
        if(next IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${next})
        string(REPLACE "/" "_" next_key ${next})
        list(APPEND queue ${edges_${next_key}})
    endwhile()
    if(start IN_LIST seen)
        set(links "")
        foreach(to IN LISTS edges_${start_key})
            string(REPLACE "/" "_" why_key "${start_key}_${to}")
            list(APPEND links "${why_${why_key}}")
        endforeach()
        list(REMOVE_DUPLICATES links)
        list(JOIN links ", " text)
        list(APPEND bad "${start} is in a loop of its layer's folders (${text})")
    endif()
endforeach()

if(bad)
    list(JOIN bad "\n" text)
    message(FATAL_ERROR "Includes that run up the layers or round in a loop:\n${text}")
endif()
