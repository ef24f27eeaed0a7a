# The program's source tree; the fuzz project sets it to the folder above its own.
if(NOT DEFINED KVO_ROOT)
    set(KVO_ROOT ${CMAKE_SOURCE_DIR})
endif()

# kvo_library(name folder deps...): a static library of every .cpp below
# src/<folder>, or an interface target while the folder has no module yet.
function(kvo_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${KVO_ROOT}/src/${folder}/*.cpp)
    if(folder STREQUAL "kaldo_ec2")
        list(FILTER sources EXCLUDE REGEX "/src/kaldo_ec2/konsole/")
    endif()
    list(FILTER sources EXCLUDE REGEX "/src/kaldo_ec2/konsole/kald_127\\.cpp$")
    # The window backend is a library of its own: only the program and its tests link Qt.
    list(FILTER sources EXCLUDE REGEX "/src/host/window/")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# kvo_test(name folder libs...): one GoogleTest binary of every .cpp below tests/<folder>.
function(kvo_test name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${ARGN} testsupport GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${name} PRIVATE KVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "KVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
