# The language level, warnings and output folders that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_library(art_warnings INTERFACE)
target_compile_options(art_warnings INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;\
-Wshadow;-Wconversion;-Wno-sign-conversion;-Wnon-virtual-dtor;-Woverloaded-virtual;-Werror>")

if(ARTICLE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(ARTICLE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The road from markup to lines is many small functions, and GCC's default limits stop inlining
# them too early.
if(CMAKE_INTERPROCEDURAL_OPTIMIZATION AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    set(inlining --param=max-inline-insns-auto=120 --param=inline-unit-growth=100)
    add_compile_options(${inlining})
    add_link_options(${inlining})
endif()

if(WIN32)
    enable_language(RC)
endif()

# The DLL and its host share one C++ runtime, whose files must stand beside the programs.
if(MINGW)
    foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${path}")
            list(APPEND ARTICLE_RUNTIME_FILES ${path})
        endif()
    endforeach()
    file(COPY ${ARTICLE_RUNTIME_FILES} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()
