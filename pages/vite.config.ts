import { writeFileSync } from "node:fs";
import react from "@vitejs/plugin-react";
import { defineConfig, type Plugin } from "vite";

/** Writes the folders of the npm packages that the page is made of, for the package's copyright file. */
function listPackages(file: string | undefined): Plugin {
  return {
    name: "list-packages",
    apply: "build",
    generateBundle() {
      if (!file) return;
      const folders = new Set<string>();
      for (const id of this.getModuleIds()) {
        // Vite's own helpers, such as the preloader of lazy views, are modules without a file.
        if (id.startsWith("\0vite/")) folders.add("node_modules/vite");
        // The innermost package owns the file: node_modules/a/node_modules/b/index.js is b's.
        const folder = /(node_modules\/(?:.*\/node_modules\/)?(?:@[^/]+\/)?[^/]+)\//.exec(id)?.[1];
        if (folder) folders.add(folder);
      }
      writeFileSync(file, `${JSON.stringify([...folders].sort(), null, 2)}\n`);
    },
  };
}

export default defineConfig({
  plugins: [react(), listPackages(process.env.VORLANE_PAGE_PACKAGES)],
  // The CMake build passes its option of the same name on.
  define: {
    __MAKER_DOMAIN__: JSON.stringify(process.env.VORLANE_MAKER_DOMAIN ?? "brenik.example"),
  },
  build: {
    outDir: "../build/pages",
    emptyOutDir: true,
    target: "safari17",
    cssCodeSplit: false,
    chunkSizeWarningLimit: 800,
    reportCompressedSize: false,
    // WebKit keeps a script with any other character as two bytes a character, and reads it more slowly too.
    rolldownOptions: { output: { charset: "ascii" } },
  },
});
