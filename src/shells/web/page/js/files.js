// Where the page's own files are: beside it, or, in the one-file copy that
// opens from a USB stick, inside the page itself.

export const fileUrl = (path) => globalThis.quorinaFiles?.[path] ?? path;
