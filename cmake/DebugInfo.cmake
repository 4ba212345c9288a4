# orvo_split_debug_info(<target>): after linking, the binary's debug sections move to <binary>.debug
# beside it in the build folder, and the binary keeps only a link to that file, for crash analysis.
function(orvo_split_debug_info target)
  set(bin $<TARGET_FILE:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${bin} ${bin}.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug --strip-unneeded --add-gnu-debuglink=${bin}.debug ${bin}
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()
