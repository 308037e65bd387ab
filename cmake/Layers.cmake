# The engine is a stack of static libraries, one to a folder; the DLL is all of them together.

# art_add_layer(<name> [USES <lower layers>...])
function(art_add_layer name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    add_library(${name} STATIC)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${name} PUBLIC ARTICLE_ENGINE_BUILD)
    target_link_libraries(${name} PUBLIC art_warnings ${arg_USES})
    set_property(GLOBAL APPEND PROPERTY ARTICLE_LAYERS ${name})
endfunction()

# art_sources(<layer> <sources>... [WIN32 <sources>...] [POSIX <sources>...]
#             [PUBLIC_HEADERS <headers that a host may include>...])
function(art_sources layer)
    cmake_parse_arguments(arg "" "" "WIN32;POSIX;PUBLIC_HEADERS" ${ARGN})
    if(WIN32)
        target_sources(${layer} PRIVATE ${arg_UNPARSED_ARGUMENTS} ${arg_WIN32})
    else()
        target_sources(${layer} PRIVATE ${arg_UNPARSED_ARGUMENTS} ${arg_POSIX})
    endif()
    list(TRANSFORM arg_PUBLIC_HEADERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(GLOBAL APPEND PROPERTY ARTICLE_PUBLIC_HEADERS ${arg_PUBLIC_HEADERS})
endfunction()
