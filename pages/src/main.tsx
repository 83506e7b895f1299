import { useEffect, useState } from "react";
import { createRoot } from "react-dom/client";
import { shell } from "./bridge/shell";

function Version() {
  const [version, setVersion] = useState("");
  useEffect(() => {
    shell()
      .invoke<{ shell: string }>("ui_ready")
      .then((info) => setVersion(info.shell));
  }, []);
  return <h1>Vorlane {version}</h1>;
}

const root = document.getElementById("root");
if (root) createRoot(root).render(<Version />);
