import { spawnSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect } from "vitest";
import { test } from "./support/fixtures";
import type { Home } from "./support/home";
import { built } from "./support/program";

const repository = join(import.meta.dirname, "../..");
const generator = join(repository, "tools/copyright.mjs");

/** The paragraphs of a copyright file, each as its fields; a field's lines keep their indent. */
function paragraphs(document: string): Record<string, string>[] {
  return document.split("\n\n").map((paragraph) => {
    const fields: Record<string, string> = {};
    let name = "";
    for (const line of paragraph.split("\n")) {
      if (line.startsWith(" ")) fields[name] += `\n${line}`;
      else {
        const [field = "", value = ""] = line.split(/: (.*)/);
        name = field;
        fields[name] = value;
      }
    }
    return fields;
  });
}

/** The names that the page's own modules import from, such as "react-dom" for "react-dom/client". */
function importedPackages(folder: string): Set<string> {
  const names = new Set<string>();
  for (const file of readdirSync(folder, { recursive: true, encoding: "utf8" })) {
    if (!/\.tsx?$/.test(file) || /\.test\.tsx?$/.test(file)) continue;
    const text = readFileSync(join(folder, file), "utf8");
    for (const [, name = ""] of text.matchAll(/from "((?:@[^/"]+\/)?[^./"][^/"]*)/g)) names.add(name);
  }
  return names;
}

describe("the copyright file of the built package", () => {
  const document = readFileSync(built("generated/copyright"), "utf8");
  const entries = paragraphs(document);
  const pageSet: string[] = JSON.parse(readFileSync(built("generated/page-packages.json"), "utf8"));

  test("the page set holds every package that the page imports", () => {
    const dependencies = Object.keys(JSON.parse(readFileSync(join(repository, "package.json"), "utf8")).dependencies);
    const imported = [...importedPackages(join(repository, "pages/src"))].filter((name) => dependencies.includes(name));
    expect(imported.length).toBeGreaterThan(0);
    for (const name of imported) expect(pageSet).toContain(`node_modules/${name}`);
  });

  test("every package of the page set and whisper.cpp have an entry with a holder and a licence", () => {
    for (const files of [...pageSet.map((folder) => `${folder}/*`), "whisper.cpp/*"]) {
      const entry = entries.find((paragraph) => paragraph.Files === files);
      expect(entry, files).toBeDefined();
      expect(entry?.Copyright, files).toMatch(/\w/);
      // A short name, and then the text or where the system keeps it.
      expect(entry?.License, files).toMatch(/^\S.*\n .*\w/);
    }
  });

  test("the program's own code is named with its holder and no licence", () => {
    expect(entries[1]).toMatchObject({ Files: "*", Copyright: "Brenik", License: expect.stringMatching(/^NONE\n/) });
  });
});

test("the software centres' metadata says what the desktop entry says, in the four interface languages", () => {
  const entry = readFileSync(join(repository, "assets/vorlane.desktop"), "utf8");
  const metadata = readFileSync(join(repository, "docs/package/ai.brenik.vorlane.metainfo.xml"), "utf8");
  const desktopValue = (key: string, locale: string) =>
    new RegExp(`^${key}${locale ? `\\[${locale}\\]` : ""}=(.*)$`, "m").exec(entry)?.[1];
  const metadataValue = (tag: string, language: string) =>
    new RegExp(`<${tag}${language ? ` xml:lang="${language}"` : ""}>([^<]*)</${tag}>`).exec(metadata)?.[1];
  for (const language of ["", "zh-CN", "ja", "zh-TW"]) {
    const locale = language.replace("-", "_");
    expect(metadataValue("summary", language)?.replaceAll("&amp;", "&"), language).toBe(
      desktopValue("Comment", locale),
    );
    // Either falls back to its untranslated name where it has no translation.
    const name = metadataValue("name", language) ?? metadataValue("name", "");
    expect(name, language).toBe(desktopValue("Name", locale) ?? desktopValue("Name", ""));
    expect(metadataValue("p", language), language).toMatch(/\S/);
  }
  expect(metadata).toContain(`<launchable type="desktop-id">vorlane.desktop</launchable>`);
  expect(metadata).toContain(`<icon type="stock">${desktopValue("Icon", "")}</icon>`);
});

/** A folder laid out as the build leaves it, with the packages and the recogniser's sources given. */
function plantSources(home: Home, packages: Record<string, { license: string; files?: Record<string, string> }>) {
  const lock: Record<string, object> = { "": { name: "fixture" } };
  for (const [name, { license, files = {} }] of Object.entries(packages)) {
    lock[`node_modules/${name}`] = { version: "1.0.0", license };
    home.write(`node_modules/${name}/package.json`, JSON.stringify({ name, license, author: { name: "An Author" } }));
    for (const [file, text] of Object.entries(files)) home.write(`node_modules/${name}/${file}`, text);
  }
  home.write("package-lock.json", JSON.stringify({ packages: lock }));
  home.write("pages.json", JSON.stringify(Object.keys(packages).map((name) => `node_modules/${name}`)));
  home.write("whisper/package.json", JSON.stringify({ name: "wrapper", version: "2.0.0" }));
  home.write("whisper/cpp/whisper.cpp/CMakeLists.txt", 'project("whisper.cpp" VERSION 1.2.3)\n');
  home.write("whisper/cpp/whisper.cpp/LICENSE", "MIT License\n\nCopyright (c) 2023 The authors\n\nPermission.\n");
  const source = home.write(
    "whisper/cpp/whisper.cpp/src/borrowed.c",
    "// MIT licensed. Copyright (c) 2021 Someone Else\n",
  );
  home.write("sources.txt", `${source}\n`);
}

function generate(home: Home) {
  const result = spawnSync(process.execPath, [generator, "pages.json", "whisper", "sources.txt", "copyright"], {
    cwd: home.path,
    encoding: "utf8",
  });
  return {
    status: result.status,
    errors: result.stderr,
    entries: () => paragraphs(readFileSync(join(home.path, "copyright"), "utf8")),
  };
}

describe("the copyright generator", () => {
  test("takes each package's own licence text and holders, and the notices in the recogniser's sources", ({ home }) => {
    plantSources(home, {
      "@scope/licensed": {
        license: "ISC",
        files: { "LICENSE.md": "```\nCopyright (C) 2008\n  A Holder\n\nUse it.\n```\n" },
      },
      bundling: {
        license: "MIT",
        files: { LICENSE: "Copyright 2020 B\nOwn terms.\n# Licenses of bundled dependencies\nX\n" },
      },
      unwritten: { license: "MIT" },
      common: { license: "(MPL-2.0 OR Apache-2.0)", files: { LICENSE: "Apache License\nVersion 2.0\n" } },
    });
    const { status, errors, entries } = generate(home);
    expect(errors).toBe("");
    expect(status).toBe(0);
    const entry = (files: string) => entries().find((paragraph) => paragraph.Files === files);
    expect(entry("node_modules/@scope/licensed/*")).toMatchObject({
      Copyright: "2008 A Holder",
      License: "ISC\n Copyright (C) 2008\n   A Holder\n .\n Use it.",
    });
    expect(entry("node_modules/bundling/*")?.License).toBe("MIT\n Copyright 2020 B\n Own terms.");
    expect(entry("node_modules/unwritten/*")).toMatchObject({
      Copyright: "An Author",
      License: expect.stringMatching(/^MIT\n Permission is hereby granted/),
    });
    expect(entry("node_modules/common/*")?.License).toBe(
      "MPL-2.0 or Apache-2.0\n" +
        " On Debian systems, the full text of MPL-2.0 is in /usr/share/common-licenses/MPL-2.0.\n" +
        " On Debian systems, the full text of Apache-2.0 is in /usr/share/common-licenses/Apache-2.0.",
    );
    expect(entry("whisper.cpp/*")).toMatchObject({
      Copyright: "2023 The authors\n 2021 Someone Else",
      License: "MIT\n Copyright (c) 2023 The authors\n .\n Permission.",
    });
  });

  test("refuses a package whose licence it can neither read nor point to, and one that is not locked", ({ home }) => {
    plantSources(home, { silent: { license: "BSD-3-Clause" } });
    expect(generate(home)).toMatchObject({
      status: 1,
      errors: expect.stringContaining("node_modules/silent carries no"),
    });
    home.write("pages.json", JSON.stringify(["node_modules/stray"]));
    expect(generate(home)).toMatchObject({
      status: 1,
      errors: expect.stringContaining("node_modules/stray is in the page"),
    });
  });
});
