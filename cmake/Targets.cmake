# The files under the current folder that match the patterns, without the program entry main.cpp.
function(tessivar_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    list(FILTER files EXCLUDE REGEX "(^|/)main\\.cpp$")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# tessivar_layer(name [USES layers...] [PRIVATE libraries...]): the current folder as one library.
function(tessivar_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    tessivar_glob(sources *.cpp *.h)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    set_target_properties(${name} PROPERTIES TESSIVAR_ROLE library TESSIVAR_PRIVATE "${arg_PRIVATE}")
endfunction()

# tessivar_fixtures(name USES libraries...): the current folder under tests/support as one library.
function(tessivar_fixtures name)
    tessivar_layer(${name} ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# tessivar_tests(name USES libraries...): the current folder as one test program. Suites whose names begin
# with "Slow" get the label "full" and run only under ./check --full.
include(GoogleTest)
function(tessivar_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    tessivar_glob(sources *.cpp)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_USES} runtime_fixtures GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES TESSIVAR_ROLE tests)
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "-Slow*" PROPERTIES TIMEOUT 300)
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "Slow*" PROPERTIES TIMEOUT 1200 LABELS full)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(tessivar_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The screen folders of the project as pairs of a target and its module name: ui;Ui;lobby;Lobby;...
function(tessivar_screen_modules result)
    get_property(modules GLOBAL PROPERTY tessivar_screen_modules)
    if(NOT modules)
        file(GLOB_RECURSE lists ${PROJECT_SOURCE_DIR}/src/*/CMakeLists.txt)
        foreach(list IN LISTS lists)
            file(STRINGS ${list} lines REGEX "^tessivar_screens\\(")
            foreach(line IN LISTS lines)
                string(REGEX MATCH "^tessivar_screens\\(([A-Za-z0-9_]+) MODULE ([A-Za-z0-9]+)" found "${line}")
                list(APPEND modules ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
            endforeach()
        endforeach()
        set_property(GLOBAL PROPERTY tessivar_screen_modules ${modules})
    endif()
    set(${result} ${modules} PARENT_SCOPE)
endfunction()

# tessivar_screens(name MODULE Name ...): as tessivar_layer, and with the folder's QML files and QML_ELEMENT
# classes as the module Tessivar.Name. Subfolders do not show in the module, so file names are unique in it.
function(tessivar_screens name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE" "")
    tessivar_layer(${name} ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON TESSIVAR_SCREENS ON)
    # moc runs again only when a header that it knows has changed, and would miss one that is new.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    target_link_libraries(${name} PUBLIC Qt6::Quick)
    target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)

    # moc watches only the headers that it already knows, so it is also given their list to watch.
    tessivar_glob(headers *.h)
    file(CONFIGURE OUTPUT headers.txt CONTENT "${headers}")
    set_property(TARGET ${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/headers.txt)

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM headers REPLACE "[^/]+$" ".")
    list(REMOVE_DUPLICATES headers)
    target_include_directories(${name} PRIVATE ${headers})

    tessivar_glob(files *.qml)
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME alias)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias} QT_QML_SINGLETON_TYPE "${singleton}")
    endforeach()
    # The module depends on QtQuick and on the modules of the screen folders that it uses, so that qmllint
    # finds the base types of its classes. A folder that it uses may not be defined yet, so they are read
    # from the lists of every screen folder.
    cmake_parse_arguments(uses "" "" "USES;PRIVATE" ${arg_UNPARSED_ARGUMENTS})
    set(dependencies QtQuick)
    tessivar_screen_modules(modules)
    foreach(used IN LISTS uses_USES)
        list(FIND modules ${used} index)
        if(index GREATER_EQUAL 0)
            math(EXPR index "${index} + 1")
            list(GET modules ${index} module)
            list(APPEND dependencies Tessivar.${module})
        endif()
    endforeach()
    qt_add_qml_module(${name} URI Tessivar.${arg_MODULE} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${files}
        DEPENDENCIES ${dependencies}
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Tessivar/${arg_MODULE} NO_PLUGIN NO_CACHEGEN)

    # Nothing calls the registration, so the linker is told, by its mangled name, to keep it.
    set(registration qml_register_types_Tessivar_${arg_MODULE})
    string(LENGTH ${registration} length)
    target_link_options(${name} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
endfunction()

# Writes FILE, which tools/check-layers reads: one line for each target of the project that compiles,
#   target|type|folder|object folder|the project's targets that it links directly|the folders that it may include
# where a target may include its own folder and those of every target that it links, directly or not. Folders are
# relative to the source tree, object folders to the build tree.
function(tessivar_describe_targets file)
    tessivar_targets(targets ${PROJECT_SOURCE_DIR})
    set(lines "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        tessivar_target_folder(folder ${target})
        get_target_property(binary ${target} BINARY_DIR)
        cmake_path(RELATIVE_PATH binary BASE_DIRECTORY ${PROJECT_BINARY_DIR})
        tessivar_direct_uses(uses ${target})
        tessivar_closure(closure ${target})
        set(folders ${folder})
        foreach(used IN LISTS closure)
            tessivar_target_folder(used_folder ${used})
            list(APPEND folders ${used_folder})
        endforeach()
        list(REMOVE_DUPLICATES folders)
        list(JOIN uses " " uses)
        list(JOIN folders " " folders)
        string(APPEND lines "${target}|${type}|${folder}|${binary}/CMakeFiles/${target}.dir/|${uses}|${folders}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${file} CONTENT "${lines}")
endfunction()

# The targets defined in DIRECTORY and below it.
function(tessivar_targets result directory)
    get_directory_property(found DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
    get_directory_property(folders DIRECTORY ${directory} SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        tessivar_targets(below ${folder})
        list(APPEND found ${below})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(tessivar_target_folder result target)
    get_target_property(folder ${target} SOURCE_DIR)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    set(${result} ${folder} PARENT_SCOPE)
endfunction()

# The targets of the project that TARGET links directly.
function(tessivar_direct_uses result target)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    set(uses "")
    foreach(library IN LISTS libraries)
        if(TARGET "${library}")
            get_target_property(imported ${library} IMPORTED)
            if(NOT imported)
                list(APPEND uses ${library})
            endif()
        endif()
    endforeach()
    set(${result} ${uses} PARENT_SCOPE)
endfunction()

function(tessivar_closure result target)
    set(closure "")
    tessivar_direct_uses(pending ${target})
    while(pending)
        list(POP_FRONT pending next)
        if(NOT next IN_LIST closure)
            list(APPEND closure ${next})
            tessivar_direct_uses(uses ${next})
            list(APPEND pending ${uses})
        endif()
    endwhile()
    set(${result} ${closure} PARENT_SCOPE)
endfunction()
