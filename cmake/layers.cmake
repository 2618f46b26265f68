# Each floor of the program sees only the folders below it: its include path is a folder of links
# to exactly those source folders, so an include that runs upward (or across to the other front
# end) does not build.
#   brelquin_floor_includes(target [PUBLIC|PRIVATE] folder...)
# A folder is a path under the source root, such as core or frontends/qt.
function(brelquin_floor_includes target scope)
    set(view "${CMAKE_BINARY_DIR}/floors/${target}")
    foreach(folder IN LISTS ARGN)
        get_filename_component(parent "${view}/${folder}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        if(NOT EXISTS "${view}/${folder}")
            file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} ${scope} "${view}")
endfunction()
