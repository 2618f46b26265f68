# Each layer of the program sees only the folders below it: its include path is a folder of links
# to exactly those source folders, so an include that runs upward (or across to the other front
# end) does not build.
#   brelquin_layer_includes(target [PUBLIC|PRIVATE] folder...)
# A folder is a path under the source root, such as core or frontends/qt.
function(brelquin_layer_includes target scope)
    set(view "${CMAKE_BINARY_DIR}/layers/${target}")
    foreach(folder IN LISTS ARGN)
        get_filename_component(parent "${view}/${folder}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        if(NOT EXISTS "${view}/${folder}")
            file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} ${scope} "${view}")
endfunction()

# A relative include (#include "../frontends/…") is found beside the including file, and the
# system's headers are on every include path of the cross build: the include check runs before
# anything of the program compiles, in every build, and a wrong-way include fails the build.
add_custom_target(brelquin_layer_check
    COMMAND bash "${PROJECT_SOURCE_DIR}/tests/layers/check_includes.sh" "${PROJECT_SOURCE_DIR}"
    COMMENT "Checking that every include runs downward"
    VERBATIM)
