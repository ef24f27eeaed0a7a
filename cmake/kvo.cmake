# The program's source tree; the fuzz project sets it to the folder above its own.
if(NOT DEFINED KVO_ROOT)
    set(KVO_ROOT ${CMAKE_SOURCE_DIR})
endif()

# Folders inside a library's folder that hold libraries of their own: the
# corbel program's layers, the host's base and viewer, and the window backend
# (only the program and its tests link Qt).
set(KVO_NESTED_LIBRARY_FOLDERS kaldo_ec2/konsole host/base host/viewer host/window)

# kvo_library_files(out folder patterns...): the files of src/<folder> that
# belong to its library; the folders that are libraries of their own are left out.
function(kvo_library_files out folder)
    set(globs "")
    foreach(pattern IN LISTS ARGN)
        list(APPEND globs ${KVO_ROOT}/src/${folder}/${pattern})
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${globs})
    foreach(nested IN LISTS KVO_NESTED_LIBRARY_FOLDERS)
        string(FIND "${folder}/" "${nested}/" at)
        if(NOT at EQUAL 0)
            list(FILTER files EXCLUDE REGEX "/src/${nested}/")
        endif()
    endforeach()
    list(FILTER files EXCLUDE REGEX "/src/kaldo_ec2/konsole/kald_127\\.cpp$")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The library of an include path: the one whose folder is its longest leading
# part among the libraries declared so far; empty for any other header.
function(kvo_library_of out path)
    get_property(names GLOBAL PROPERTY KVO_LAYER_NAMES)
    set(found "")
    set(length 0)
    foreach(name IN LISTS names)
        get_property(folder GLOBAL PROPERTY KVO_LAYER_FOLDER_${name})
        string(LENGTH "${folder}/" n)
        string(SUBSTRING "${path}" 0 ${n} head)
        if(head STREQUAL "${folder}/" AND n GREATER length)
            set(found ${name})
            set(length ${n})
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Stops the configure step, naming the file, the include and what its library may use.
function(kvo_layer_refusal name file include owner allowed)
    string(REPLACE ";" " " allowed "${allowed}")
    file(RELATIVE_PATH shown ${KVO_ROOT} ${file})
    message(FATAL_ERROR "Layering: ${shown} (library ${name}) includes \"${include}\" of the library "
        "${owner}, which is not among its dependencies; ${name} may include from: ${allowed}")
endfunction()

# kvo_quoted_includes(out file): the paths of the file's #include "..." lines.
function(kvo_quoted_includes out file)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    set(paths "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" path "${line}")
        list(APPEND paths "${path}")
    endforeach()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# kvo_gather(out prefix deps...): the lists the global properties
# <prefix>_<dep> hold for those deps that have one, joined.
function(kvo_gather out prefix)
    set(result "")
    foreach(dep IN LISTS ARGN)
        get_property(known GLOBAL PROPERTY ${prefix}_${dep} SET)
        if(known)
            get_property(below GLOBAL PROPERTY ${prefix}_${dep})
            list(APPEND result ${below})
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# kvo_layer(name folder deps...): the build refuses an include of a library
# that is not among the declared dependencies (transitively), so that a folder
# only uses the folders below it. Libraries declared later are checked against
# the include lines of the ones before them.
function(kvo_layer name folder)
    kvo_gather(below KVO_LAYER_ALLOWED ${ARGN})
    set(allowed ${name} ${below})
    list(REMOVE_DUPLICATES allowed)
    get_property(earlier GLOBAL PROPERTY KVO_LAYER_NAMES)
    set_property(GLOBAL APPEND PROPERTY KVO_LAYER_NAMES ${name})
    set_property(GLOBAL PROPERTY KVO_LAYER_FOLDER_${name} ${folder})
    set_property(GLOBAL PROPERTY KVO_LAYER_ALLOWED_${name} ${allowed})

    # An earlier library cannot depend on this one: none of its includes may lead here.
    foreach(other IN LISTS earlier)
        get_property(lines GLOBAL PROPERTY KVO_LAYER_INCLUDES_${other})
        list(FILTER lines INCLUDE REGEX "\\|${folder}/")
        foreach(line IN LISTS lines)
            string(REPLACE "|" ";" parts "${line}")
            list(GET parts 0 file)
            list(GET parts 1 include)
            kvo_library_of(owner "${include}")
            if(owner STREQUAL name)
                get_property(other_allowed GLOBAL PROPERTY KVO_LAYER_ALLOWED_${other})
                kvo_layer_refusal(${other} ${file} "${include}" ${name} "${other_allowed}")
            endif()
        endforeach()
    endforeach()

    kvo_library_files(files ${folder} *.cpp *.h)
    # An edited include line configures again, so the build itself refuses it.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    set(lines "")
    foreach(file IN LISTS files)
        kvo_quoted_includes(includes ${file})
        foreach(include IN LISTS includes)
            list(APPEND lines "${file}|${include}")
            kvo_library_of(owner "${include}")
            if(owner AND NOT owner IN_LIST allowed)
                kvo_layer_refusal(${name} ${file} "${include}" ${owner} "${allowed}")
            endif()
        endforeach()
    endforeach()
    set_property(GLOBAL PROPERTY KVO_LAYER_INCLUDES_${name} "${lines}")
endfunction()

# kvo_library(name folder deps...): a static library of every .cpp below
# src/<folder>, or an interface target while the folder has no module yet.
function(kvo_library name folder)
    kvo_library_files(sources ${folder} *.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
    kvo_layer(${name} ${folder} ${ARGN})
endfunction()

# kvo_test_uses_support(target folder libs...): the tests of tests/<folder>
# include the shared fixtures of tests/support/<sub> only when they link that
# folder's support library, so that the fixture's link needs come with it.
function(kvo_test_uses_support target folder)
    set(support "")
    foreach(dep IN LISTS ARGN)
        get_property(known GLOBAL PROPERTY KVO_SUPPORT_ALLOWED_${dep} SET)
        if(known)
            get_property(below GLOBAL PROPERTY KVO_SUPPORT_ALLOWED_${dep})
            list(APPEND support ${below})
        endif()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp
        ${CMAKE_SOURCE_DIR}/tests/${folder}/*.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    foreach(file IN LISTS files)
        kvo_quoted_includes(includes ${file})
        list(FILTER includes INCLUDE REGEX "^support/[^/]+/")
        foreach(path IN LISTS includes)
            string(REGEX REPLACE "^support/([^/]+)/.*$" "\\1" sub "${path}")
            if(NOT sub IN_LIST support)
                file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${file})
                message(FATAL_ERROR "Test support: ${shown} includes \"${path}\" but ${target} does not link "
                    "the support library of tests/support/${sub}; add it to the folder's kvo_test line")
            endif()
        endforeach()
    endforeach()
endfunction()

# kvo_test(name folder libs...): one GoogleTest binary of every .cpp below tests/<folder>.
function(kvo_test name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${ARGN} testsupport GTest::gtest GTest::gmock GTest::gtest_main)
    kvo_test_uses_support(test_${name} ${folder} ${ARGN})
    target_compile_definitions(test_${name} PRIVATE KVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "KVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# kvo_test_support_check(name folder deps...): a shared fixture of
# tests/support/<folder> includes only from the libraries its support library
# links and from the support folders among them, so that what a fixture needs
# to link stays what its library says; "" is the folder's own top.
function(kvo_test_support_check name folder)
    kvo_gather(allowed KVO_LAYER_ALLOWED ${ARGN})
    kvo_gather(below KVO_SUPPORT_ALLOWED ${ARGN})
    set(support ${folder} ${below})
    set_property(GLOBAL PROPERTY KVO_SUPPORT_ALLOWED_${name} ${support})
    set(dir ${CMAKE_SOURCE_DIR}/tests/support)
    if(folder)
        set(dir ${dir}/${folder})
    endif()
    file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    foreach(file IN LISTS files)
        kvo_quoted_includes(includes ${file})
        foreach(include IN LISTS includes)
            if(include MATCHES "^support/([^/]+)/")
                if(NOT CMAKE_MATCH_1 IN_LIST support)
                    kvo_layer_refusal(${name} ${file} "${include}" "tests/support/${CMAKE_MATCH_1}"
                        "${allowed};${support}")
                endif()
            elseif(NOT include MATCHES "^support/")
                kvo_library_of(owner "${include}")
                if(owner AND NOT owner IN_LIST allowed)
                    kvo_layer_refusal(${name} ${file} "${include}" ${owner} "${allowed}")
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()

# kvo_test_support(name folder deps...): the shared fixtures of
# tests/support/<folder> as a library of their own that links deps, a static
# one when the folder has sources, else an interface target.
function(kvo_test_support name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/${folder}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN} testsupport)
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN} testsupport)
    endif()
    kvo_test_support_check(${name} ${folder} ${ARGN})
endfunction()
