/* The code that every run enters at start and at exit (.init, .fini and
   the calls into shared libraries) goes just before the rest of the text,
   where the hot functions begin, instead of a page of its own at the end. */
SECTIONS {
  .init : { KEEP(*(.init)) }
  .fini : { KEEP(*(.fini)) }
  .plt : { *(.plt) }
} INSERT BEFORE .text;

/* What only a thrown exception reads goes after the text, out of the
   read-only data that the dynamic linker reads at every start, so that
   segment stays smaller than the 64 KiB the kernel would map of it. */
SECTIONS {
  .gcc_except_table : { *(.gcc_except_table .gcc_except_table.*) }
  .eh_frame_hdr : { *(.eh_frame_hdr) }
  .eh_frame : { KEEP(*(.eh_frame)) }
} INSERT AFTER .text;
