# The Windows resources, with the version of project(): the resource file and the manifest that
# it links in, made in the build folder from resources/brelquin.rc.in and brelquin.manifest.in.
# Every program that carries them (the program, its window tests, the resource probe) compiles
# ${BRELQUIN_RESOURCES}. And the portable zip's readme, which scripts/windows-package packs.
string(REPLACE "." "," BRELQUIN_VERSION_COMMAS "${PROJECT_VERSION}")
configure_file(resources/brelquin.manifest.in resources/brelquin.manifest @ONLY)
configure_file(resources/brelquin.rc.in resources/brelquin.rc @ONLY)
set(BRELQUIN_RESOURCES ${PROJECT_BINARY_DIR}/resources/brelquin.rc)
configure_file(packaging/windows/README.txt.in packaging/windows/README.txt @ONLY)
