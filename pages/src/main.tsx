import "./ui/tokens.css";
import "./ui/base.css";
import { StrictMode } from "react";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { App } from "./frame/App";
import { showUncaughtErrors } from "./frame/errorOverlay";
import { startUp } from "./frame/startUp";

showUncaughtErrors();
startUp();

const root = document.getElementById("root");
// At once: left to itself, React would wait for the program's first answers and draw the whole frame before `ui_ready`.
if (root)
  flushSync(() =>
    createRoot(root).render(
      <StrictMode>
        <App />
      </StrictMode>,
    ),
  );
