// Writes the C++ source that carries the built pages and the window icon inside the program.
// Usage: node embed-files.mjs PAGES_FOLDER ICON OUTPUT
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import { brotliCompress } from "node:zlib";

const [pagesFolder, icon, output] = process.argv.slice(2);

function literal(bytes) {
  const escapes = Array.from(bytes, (byte) => `\\${byte.toString(8)}`);
  return `{"${escapes.join("")}", ${bytes.length}}`;
}

async function tableRow(path) {
  const plain = readFileSync(join(pagesFolder, path));
  return `{${JSON.stringify(`/${path}`)}, ${plain.length}, ${literal(await promisify(brotliCompress)(plain))}},`;
}

const paths = readdirSync(pagesFolder, { recursive: true }).filter((path) =>
  statSync(join(pagesFolder, path)).isFile(),
);
const rows = await Promise.all(paths.sort().map(tableRow));

writeFileSync(
  output,
  `#include "manifest/embedded_files.h"
namespace vorlane::manifest {
static const EmbeddedFile table[] = {
${rows.join("\n")}
};
const std::span<const EmbeddedFile> embedded_pages = table;
const std::string_view window_icon = ${literal(readFileSync(icon))};
}
`,
);
