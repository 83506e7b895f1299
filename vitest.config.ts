import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    projects: [
      {
        extends: "pages/vite.config.ts",
        test: {
          name: "pages",
          include: ["pages/src/**/*.test.{ts,tsx}"],
          environment: "happy-dom",
          setupFiles: ["pages/src/testing/setup.ts"],
        },
      },
      {
        test: {
          name: "e2e",
          include: ["tests/e2e/**/*.test.ts"],
          // The page's local storage belongs to its port, so a restarted application must get the same one again.
          fileParallelism: false,
          testTimeout: 90_000,
          hookTimeout: 60_000,
          expect: { poll: { timeout: 15_000, interval: 50 } },
        },
      },
    ],
  },
});
