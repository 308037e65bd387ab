# What a host's developer gets: the DLL with its C++ runtime, the import library, the public
# headers, a package for find_package(ArticleEngine) with the toolchain file that builds a host, and
# the sample's style sheet to start from.
include(CMakePackageConfigHelpers)

set(headers include/ArticleEngine)
set(package lib/cmake/ArticleEngine)
set(ARTICLE_SHARE_DIR share/ArticleEngine)

install(TARGETS ArticleEngine EXPORT ArticleEngine INCLUDES DESTINATION ${headers})
install(FILES ${ARTICLE_RUNTIME_FILES} DESTINATION bin)

get_property(public_headers GLOBAL PROPERTY ARTICLE_PUBLIC_HEADERS)
foreach(header IN LISTS public_headers)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH folder)
    install(FILES ${header} DESTINATION ${headers}/${folder})
endforeach()

install(FILES examples/host/sample/brimlows.sty DESTINATION ${ARTICLE_SHARE_DIR})

# Each runtime DLL, with the import library by which the compiler links a program to it.
set(ARTICLE_RUNTIME_PAIRS)
foreach(file IN LISTS ARTICLE_RUNTIME_FILES)
    cmake_path(GET file FILENAME name)
    if(name MATCHES "^libgcc_s_")
        list(APPEND ARTICLE_RUNTIME_PAIRS ${name}=libgcc_s.a)
    else()
        string(REGEX REPLACE "-[0-9]+\\.dll$" ".dll.a" implib ${name})
        list(APPEND ARTICLE_RUNTIME_PAIRS ${name}=${implib})
    endif()
endforeach()
list(JOIN ARTICLE_RUNTIME_PAIRS " " ARTICLE_RUNTIME_PAIRS)

install(EXPORT ArticleEngine NAMESPACE ArticleEngine:: DESTINATION ${package}
        FILE ArticleEngineTargets.cmake)
configure_package_config_file(cmake/ArticleEngineConfig.cmake.in ArticleEngineConfig.cmake
                              INSTALL_DESTINATION ${package})
write_basic_package_version_file(ArticleEngineConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ArticleEngineConfig.cmake
              ${PROJECT_BINARY_DIR}/ArticleEngineConfigVersion.cmake cmake/MinGW.cmake
        DESTINATION ${package})
