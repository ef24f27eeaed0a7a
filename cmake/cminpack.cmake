# The MINPACK hybrid solver as packaged by Debian (cminpack::cminpack).
find_path(CMINPACK_INCLUDE_DIR cminpack.h PATH_SUFFIXES cminpack-1 REQUIRED)
find_library(CMINPACK_LIBRARY NAMES cminpack REQUIRED)
add_library(cminpack::cminpack UNKNOWN IMPORTED)
set_target_properties(cminpack::cminpack PROPERTIES
    IMPORTED_LOCATION ${CMINPACK_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${CMINPACK_INCLUDE_DIR})
