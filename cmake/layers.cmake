# The program's layers are the folders of cmake/layers.txt, from the bottom up. Their sources name
# one another's headers from the source root ("core/state.h"). Which of them a folder may name is
# the include check's to say (tests/layers/check_includes.sh, from the same list): it runs before
# anything of the program compiles, in every build, so that a wrong-way include fails the build.
# The link graph keeps the rest: each layer links only the ones below it.

# The relative includes that the compiler would find beside the including file, and the headers
# of the system, which are on every include path of the cross build, are the check's to refuse.
add_custom_target(brelquin_layer_check
    COMMAND bash "${PROJECT_SOURCE_DIR}/tests/layers/check_includes.sh" "${PROJECT_SOURCE_DIR}"
    COMMENT "Checking that every include runs downward"
    VERBATIM)

# brelquin_layer(target): a target of the layers' sources. It names headers from the source root
# and compiles only after the include check.
function(brelquin_layer target)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    add_dependencies(${target} brelquin_layer_check)
endfunction()

# brelquin_add_layers(): adds, from the bottom up, each folder of the list that holds a
# CMakeLists.txt.
file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/layers.txt" brelquin_layer_lines REGEX "^[^# \t]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/cmake/layers.txt")
function(brelquin_add_layers)
    foreach(line IN LISTS brelquin_layer_lines)
        string(REGEX MATCH "^[^ \t]+" folder "${line}")
        if(EXISTS "${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt")
            add_subdirectory("${folder}")
        endif()
    endforeach()
endfunction()
