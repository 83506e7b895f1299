import { EpisodePage } from "../episode/EpisodePage";
import { DownloadsPage } from "../home/DownloadsPage";
import { HomePage } from "../home/HomePage";
import { NextUpPage } from "../home/NextUpPage";
import { TopBar } from "../home/TopBar";
import { ChannelPage } from "../shows/ChannelPage";
import { DiscoverPage } from "../shows/DiscoverPage";
import { ShowPage } from "../shows/ShowPage";
import { useApp } from "../state/appStore";
import { onDemand } from "../ui/onDemand";

const StatsView = onDemand(() => import("../stats/StatsView"));

export function MainArea() {
  const view = useApp((state) => state.view);
  return (
    <main className="main-area">
      {view.kind !== "episode" && <TopBar />}
      {view.kind === "latest" && <HomePage />}
      {view.kind === "recent" && <NextUpPage />}
      {view.kind === "stats" && <StatsView />}
      {view.kind === "discover" && <DiscoverPage />}
      {view.kind === "downloads" && <DownloadsPage />}
      {view.kind === "show" && <ShowPage key={view.id} id={view.id} />}
      {view.kind === "channel" && <ChannelPage key={view.input} input={view.input} />}
      {view.kind === "episode" && <EpisodePage key={view.id} id={view.id} />}
    </main>
  );
}
