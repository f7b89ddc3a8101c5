// The assembler takes the archive in as it is; as a C++ array it would cost many seconds after every change of a
// template.
asm(".section .rodata\n"
    ".global kAssetArchive\n"
    ".balign 8\n"
    "kAssetArchive:\n"
    ".incbin \"" ASSET_ARCHIVE
    "\"\n"
    ".previous\n");
