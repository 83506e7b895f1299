import { EpisodePage } from "../episode/EpisodePage";
import { useApp } from "../state/appStore";

export function MainArea() {
  const view = useApp((state) => state.view);
  return (
    <main className="main-area">
      {view.kind === "episode" && <EpisodePage key={view.id} id={view.id} />}
    </main>
  );
}
