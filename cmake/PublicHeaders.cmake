# Each library keeps its headers in include/<library>/ and shows only that
# folder to itself and to the targets that link it, so an include of a layer
# above fails to compile. The folders are searched for quoted includes only,
# so <sys/stat.h> always means the system's header.
function(tonquill_public_headers target)
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PUBLIC "SHELL:-iquote \"${folder}\"")
  else()
    target_include_directories(${target} PUBLIC ${folder})
  endif()
endfunction()
