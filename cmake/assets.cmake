# Packs assets/ into one archive and links it in as `kAssetArchive`. The archive also gets the compiled shaders and the
# QML module `Billiards`, which joins the kit with the C++ types of MODULES.
function(add_asset_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" MODULES)
    set(source_dir ${PROJECT_SOURCE_DIR}/assets)
    set(work_dir ${PROJECT_BINARY_DIR}/assets)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*)

    set(qmldir "module Billiards\nsingleton Theme 1.0 ../../Kit/Theme.qml\n")
    foreach(module IN LISTS arg_MODULES)
        string(APPEND qmldir "import Billiards.${module}\n")
    endforeach()

    set(files ${work_dir}/qmldir)
    set(entries "<file alias=\"qml/Billiards/qmldir\">${work_dir}/qmldir</file>\n")
    foreach(path IN LISTS paths)
        set(file ${source_dir}/${path})
        if(path MATCHES "\\.(frag|vert)$")
            string(APPEND path .qsb)
            cmake_path(GET path PARENT_PATH parent)
            file(MAKE_DIRECTORY ${work_dir}/${parent})
            add_custom_command(OUTPUT ${work_dir}/${path} DEPENDS ${file} VERBATIM
                               COMMAND Qt6::qsb --batchable --glsl "100 es,120,150" -o ${work_dir}/${path} ${file})
            set(file ${work_dir}/${path})
        elseif(NOT path STREQUAL "Kit/Theme.qml" AND path MATCHES "^Kit/([A-Za-z0-9]+)\\.qml$")
            string(APPEND qmldir "${CMAKE_MATCH_1} 1.0 ../../${path}\n")
        endif()
        list(APPEND files ${file})
        string(APPEND entries "<file alias=\"${path}\">${file}</file>\n")
    endforeach()

    file(CONFIGURE OUTPUT ${work_dir}/qmldir CONTENT "${qmldir}")
    file(CONFIGURE OUTPUT ${work_dir}/assets.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${work_dir}/assets.rcc DEPENDS ${work_dir}/assets.qrc ${files} VERBATIM
                       COMMAND Qt6::rcc --binary --no-compress -o ${work_dir}/assets.rcc ${work_dir}/assets.qrc)

    add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/src/app/asset_archive.cpp ${work_dir}/assets.rcc)
    target_compile_definitions(${target} PRIVATE ASSET_ARCHIVE="${work_dir}/assets.rcc")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")  # a cache cannot see the included archive
    set_source_files_properties(${PROJECT_SOURCE_DIR}/src/app/asset_archive.cpp
                                PROPERTIES OBJECT_DEPENDS ${work_dir}/assets.rcc)
endfunction()
