import "./ui/tokens.css";
import "./ui/base.css";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./frame/App";
import { showUncaughtErrors } from "./frame/errorOverlay";
import { startUp } from "./frame/startUp";

showUncaughtErrors();
startUp();

const root = document.getElementById("root");
if (root)
  createRoot(root).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
