# The host's window backend (Qt 6 Widgets): a library of its own that only
# the program and the window's tests link, so nothing else sees Qt.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_library(hostwindow STATIC ${CMAKE_SOURCE_DIR}/src/host/window/window.cpp)
target_link_libraries(hostwindow PUBLIC host Qt6::Widgets)
kvo_layer(hostwindow host/window host)

# The same backend as the plugin the program loads for an interactive start.
# It links Qt alone: the host's state must be the program's one copy.
add_library(kvo_window MODULE ${CMAKE_SOURCE_DIR}/src/host/window/window.cpp
    ${CMAKE_SOURCE_DIR}/src/host/window/window_plugin.cpp)
target_link_libraries(kvo_window PRIVATE Qt6::Widgets)
set_target_properties(kvo_window PROPERTIES PREFIX "" OUTPUT_NAME kvo_window)

# The window's tests run on the offscreen platform: no X server needed.
file(GLOB host_window_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/host_window/*.cpp)
if(host_window_tests)
    add_executable(test_host_window ${host_window_tests})
    target_link_libraries(test_host_window PRIVATE hostwindow Qt6::Test testsupport_window GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_host_window PRIVATE KVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(test_host_window DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Pages of the dialog toolkit drawn in the window and grabbed from the screen.
file(GLOB toolkit_window_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/toolkit_window/*.cpp)
if(toolkit_window_tests)
    add_executable(test_toolkit_window ${toolkit_window_tests})
    target_link_libraries(test_toolkit_window PRIVATE hostwindow dialog Qt6::Test testsupport_window GTest::gtest GTest::gtest_main)
    target_compile_definitions(test_toolkit_window PRIVATE KVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(test_toolkit_window DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
