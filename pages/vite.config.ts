import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

export default defineConfig({
  plugins: [react()],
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
  },
});
