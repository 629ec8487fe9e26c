import { availableParallelism } from "node:os";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";

// The build output (dist/) is what the desktop program embeds: the page, one script, a small zoom
// chunk, one style sheet, the three font subsets and the icons, all at the root of the site.
export default defineConfig({
  plugins: [react()],
  base: "/",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    assetsDir: "",
    assetsInlineLimit: 0,
    modulePreload: false,
    reportCompressedSize: false,
  },
  test: {
    include: ["src/**/*.test.ts", "src/**/*.test.tsx"],
    environment: "node",
    setupFiles: ["src/testSetup.ts"],
    // Only a guard against a hung test: the screen tests drive whole screens and take seconds
    // each on a busy machine, and no test may fail for being slow (nor its set-up, which may
    // compile the whole source).
    testTimeout: 120000,
    hookTimeout: 120000,
    // One test file per core: the runner's default leaves one core idle, which on a two-core
    // machine halves the speed of the whole suite.
    maxWorkers: availableParallelism(),
    // Each file still runs in a fresh worker of its own, but a worker thread starts for a small part
    // of what a child process costs; over the suite's files that is about a sixth of its CPU.
    pool: "threads",
  },
});
