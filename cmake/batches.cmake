# The headers that nearly every file includes; they are precompiled.
set(common_headers
    <QDateTime> <QEasingCurve> <QHash> <QImage> <QPointer> <QQmlListProperty> <QQuaternion> <QQuickItem> <QTimeZone>
    <QVector2D> <QVector3D> <QtQml/qqml.h> <algorithm> <any> <coroutine> <functional> <map> <memory> <mutex> <optional>
    <random> <ranges> <variant> <vector>)

# Adds every source below `folder` to `target`, each folder to be compiled as one batch.
function(add_batched_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" EXCLUDE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER files EXCLUDE REGEX "/node_modules/")
    list(REMOVE_ITEM files "" ${arg_EXCLUDE})
    target_sources(${target} PRIVATE ${files})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)

    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH parent)
        if(file MATCHES "\\.h$")
            list(APPEND header_folders ${parent})
            continue()
        endif()
        file(RELATIVE_PATH batch ${PROJECT_SOURCE_DIR} ${parent})
        string(MAKE_C_IDENTIFIER ${batch} batch)
        set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${batch})
    endforeach()

    # Qt's generated type registration includes headers by their base name.
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")
endfunction()
