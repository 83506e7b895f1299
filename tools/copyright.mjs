// Writes the package's copyright file in Debian's machine-readable form: our own code, every npm package that the
// page is made of, and whisper.cpp with ggml, each with the licence that its own files give.
// Usage, in the folder of package-lock.json: node copyright.mjs PAGE_PACKAGES WHISPER_PACKAGE WHISPER_SOURCES OUTPUT
//   PAGE_PACKAGES    the JSON list of package folders that the page build wrote, such as "node_modules/react"
//   WHISPER_PACKAGE  the unpacked npm package whose cpp/whisper.cpp holds the recogniser's sources
//   WHISPER_SOURCES  the source files that the build compiles of it, one a line
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [pagePackages, whisperPackage, whisperSources, output] = process.argv.slice(2);
const commonLicences = "/usr/share/common-licenses";

// The one licence that a package may name without carrying its text, which is the same for every holder.
const mitTemplate = `Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.`;

const fail = (message) => {
  console.error(`copyright: ${message}`);
  process.exit(1);
};

/** A field's value: its first line after the name, the others indented, an empty line as a lone dot. */
function field(name, text) {
  const [first, ...rest] = text.trim().replaceAll("\t", "    ").split("\n");
  const more = rest.map((line) => (line.trim() === "" ? " ." : ` ${line.trimEnd()}`));
  return [`${name}: ${first.trim()}`, ...more].join("\n");
}

const paragraph = (fields) =>
  Object.entries(fields)
    .filter(([, text]) => text)
    .map(([name, text]) => field(name, text))
    .join("\n");

/** "2019 Paul Henschel" from "Copyright (c) 2019 Paul Henschel", in a licence file or a source comment. */
function copyrightLines(text) {
  const lines = text.split("\n").map((line) => line.trim());
  const notices = [];
  lines.forEach((line, index) => {
    let notice = /\bcopyright\s*(?:\(c\)|©)?\s*((?:\d{4}|\(c\)|©).*)$/i.exec(line)?.[1];
    if (!notice) return;
    notice = notice.replace(/^(?:\(c\)|©)\s*/i, "").replace(/\s*\*\/$/, "");
    // A year alone names its holders on the next line.
    if (!/\p{L}/u.test(notice)) notice = `${notice} ${lines[index + 1] ?? ""}`.trim();
    notices.push(notice);
  });
  return [...new Set(notices)];
}

/** Debian writes the operators of a licence expression in lower case and needs no brackets around it. */
const debianLicence = (expression) =>
  expression
    .replace(/^\((.*)\)$/, "$1")
    .replace(/ OR /g, " or ")
    .replace(/ AND /g, " and ");

const licenceNames = (expression) =>
  expression
    .split(/ or | and |[()]/)
    .map((name) => name.trim())
    .filter(Boolean);

/** A licence that the system carries is named by its file there, as Debian asks, and not repeated. */
function commonLicenceText(expression) {
  const names = licenceNames(expression);
  if (!names.every((name) => existsSync(join(commonLicences, name)))) return null;
  return names.map((name) => `On Debian systems, the full text of ${name} is in ${commonLicences}/${name}.`).join("\n");
}

function licenceFiles(folder) {
  return readdirSync(folder)
    .filter((name) => /^(licen[cs]e|copying)([.-].*)?$/i.test(name))
    .sort()
    .map((name) => readFileSync(join(folder, name), "utf8").replace(/^```.*\n/gm, ""));
}

/** Some packages follow their own licence with those of what they bundle; only the first part covers their code. */
const ownPart = (text) => text.split(/^#+ .*bundled dependencies/im)[0].trim();

const personOf = (author) => (typeof author === "string" ? author : author?.name);

function npmParagraph(folder, lock) {
  const entry = lock.packages[folder];
  if (!entry) fail(`${folder} is in the page but not in package-lock.json`);
  const manifest = JSON.parse(readFileSync(join(folder, "package.json"), "utf8"));
  const expression = entry.license ?? manifest.license;
  if (!expression) fail(`${folder} names no licence`);
  const licence = debianLicence(expression);
  const files = licenceFiles(folder).map(ownPart);
  const common = commonLicenceText(licence);
  let text = common ?? files.join("\n\n");
  if (!text && licence === "MIT") text = mitTemplate;
  if (!text) fail(`${folder} carries no licence file and its licence ${licence} is not one the system carries`);
  const holders = copyrightLines(files.join("\n"));
  const holder = personOf(manifest.author) ?? `the authors of ${manifest.name}`;
  return paragraph({
    Files: `${folder}/*`,
    Copyright: (holders.length > 0 ? holders : [holder]).join("\n"),
    License: `${licence}\n${text}`,
    Comment: `${manifest.name} ${entry.version}${files.length === 0 ? ", which carries no licence file of its own" : ""}`,
  });
}

function whisperParagraph() {
  const wrapper = JSON.parse(readFileSync(join(whisperPackage, "package.json"), "utf8"));
  const tree = join(whisperPackage, "cpp/whisper.cpp");
  const version = /project\("whisper\.cpp" VERSION ([\d.]+)\)/.exec(readFileSync(join(tree, "CMakeLists.txt"), "utf8"));
  if (!version) fail(`no version in ${tree}/CMakeLists.txt`);
  const [licence = ""] = licenceFiles(tree);
  const name = /^\s*(\S+) License\n/.exec(licence)?.[1];
  if (!name) fail(`no licence file in ${tree} that names its licence on its first line`);
  const sources = readFileSync(whisperSources, "utf8").split("\n").filter(Boolean);
  const notices = sources.flatMap((source) => copyrightLines(readFileSync(source, "utf8")));
  return paragraph({
    Files: "whisper.cpp/*",
    Copyright: [...new Set([...copyrightLines(licence), ...notices])].join("\n"),
    License: `${name}\n${licence.replace(/^\s*\S+ License\s*/, "")}`,
    Comment: `whisper.cpp ${version[1]} and the ggml library in it, built from the sources in the npm package ${wrapper.name} ${wrapper.version}`,
  });
}

const lock = JSON.parse(readFileSync("package-lock.json", "utf8"));
const folders = JSON.parse(readFileSync(pagePackages, "utf8"));
if (folders.length === 0) fail(`${pagePackages} lists no package`);

const document = [
  paragraph({
    Format: "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
    "Upstream-Name": "Vorlane",
  }),
  paragraph({
    Files: "*",
    Copyright: "Brenik",
    License: `NONE\nNo licence has been granted for Vorlane's own code: its repository holds no licence file.`,
  }),
  whisperParagraph(),
  ...folders.map((folder) => npmParagraph(folder, lock)),
];
writeFileSync(output, `${document.join("\n\n")}\n`);
