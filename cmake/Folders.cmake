# One static library per source folder; the folder's CMakeLists.txt names what it links.
# Sources are globbed so that adding a file to a folder needs no edit elsewhere.
function(tq_folder_library name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# The main program's subsystems, one folder each. They call each other both ways, so each
# folder's library links all the others (static libraries may link in a cycle).
set(TQ_SUBSYSTEMS store mainwindow diagram oplgen oplparse sysdiagrams views)

function(tq_subsystem_library dir)
  tq_folder_library(tq_${dir})
  set(_others ${TQ_SUBSYSTEMS})
  list(REMOVE_ITEM _others ${dir} store)
  list(TRANSFORM _others PREPEND tq_)
  target_link_libraries(tq_${dir} PUBLIC tq_store platform_db platform_ui platform_drawing
    platform_drawing_qt Qt6::Widgets Qt6::PrintSupport ${_others})
  set_property(TARGET tq_${dir} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
endfunction()

# One GoogleTest executable per test folder, registered with CTest.
function(tq_test_folder name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
