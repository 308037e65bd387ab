# What a host's developer gets: the DLL with its C++ runtime, the import library, the public
# headers, and a package for find_package(ArticleEngine).
include(CMakePackageConfigHelpers)

set(headers include/ArticleEngine)
set(package lib/cmake/ArticleEngine)

install(TARGETS ArticleEngine EXPORT ArticleEngine INCLUDES DESTINATION ${headers})
install(FILES ${ARTICLE_RUNTIME_FILES} DESTINATION bin)

get_property(public_headers GLOBAL PROPERTY ARTICLE_PUBLIC_HEADERS)
foreach(header IN LISTS public_headers)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH folder)
    install(FILES ${header} DESTINATION ${headers}/${folder})
endforeach()

install(EXPORT ArticleEngine NAMESPACE ArticleEngine:: DESTINATION ${package}
        FILE ArticleEngineConfig.cmake)
write_basic_package_version_file(ArticleEngineConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ArticleEngineConfigVersion.cmake DESTINATION ${package})
