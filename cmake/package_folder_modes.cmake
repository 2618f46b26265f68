# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) over the staged files before it packs them: CPack makes
# the folders with the packer's umask, which would give the package's folders (and those it makes
# on the system, as usr/share/doc/brelquin) mode 700 under umask 077. Folders are 755 in a package.
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
        file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
             GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
