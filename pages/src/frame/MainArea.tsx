import { HomePage } from "../home/HomePage";
import { TopBar } from "../home/TopBar";
import { useApp } from "../state/appStore";
import { onDemand } from "../ui/onDemand";

const StatsView = onDemand(() => import("../stats/StatsView"));
const EpisodePage = onDemand(() => import("../episode/EpisodePage"));
const ShowPage = onDemand(() => import("../shows/ShowPage"));
const ChannelPage = onDemand(() => import("../shows/ChannelPage"));
const DiscoverPage = onDemand(() => import("../shows/DiscoverPage"));
const DownloadsPage = onDemand(() => import("../home/DownloadsPage"));
const NextUpPage = onDemand(() => import("../home/NextUpPage"));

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
