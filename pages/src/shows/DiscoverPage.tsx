import { useState } from "react";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { catalogue, catalogueName, catalogueSubline, subscribedTest } from "../state/catalogue";
import { type CatalogueRow, type Category, categories } from "../state/catalogueRows";
import { go } from "../state/navigation";
import { Chip } from "../ui/Button";
import { Cover } from "../ui/Cover";
import { CatalogueButton } from "./CatalogueButton";
import { PageHeading } from "./Headings";
import { openSubscribed, useSubscribing } from "./subscribe";
import "./DiscoverPage.css";

const offeredCategories = categories.filter((category) => catalogue.some(({ topics }) => topics.includes(category)));

export default function DiscoverPage() {
  const isSubscribed = subscribedTest(useApp((state) => state.shows));
  const subscribing = useSubscribing(openSubscribed);
  const [chosen, setChosen] = useState<Category[]>([]);
  const rows = catalogue.filter(({ topics }) => chosen.length === 0 || topics.some((topic) => chosen.includes(topic)));

  const toggle = (category: Category) =>
    setChosen(chosen.includes(category) ? chosen.filter((each) => each !== category) : [...chosen, category]);

  return (
    <div className="page">
      <PageHeading
        title={translate("发现")}
        note={translate("精选海外与中文好节目，订阅后字幕和中文翻译开箱即用。想找别的节目，用上方搜索框。")}
      />
      <div className="row discover-chips">
        <Chip selected={chosen.length === 0} onClick={() => setChosen([])}>
          {translate("全部")}
        </Chip>
        {offeredCategories.map((category) => (
          <Chip key={category} selected={chosen.includes(category)} onClick={() => toggle(category)}>
            {translate(category)}
          </Chip>
        ))}
      </div>
      <div className="discover-grid">
        {rows.map((row) => (
          <article key={row.id} className="discover-tile">
            <Summary row={row} />
            <CatalogueButton row={row} subscribed={isSubscribed(row)} subscribing={subscribing} />
          </article>
        ))}
      </div>
    </div>
  );
}

function Summary({ row }: { row: CatalogueRow }) {
  const name = catalogueName(row);
  return (
    <button type="button" className="discover-summary" onClick={() => go({ kind: "channel", input: row.input })}>
      <Cover src={row.cover} title={name} size={60} />
      <span className="discover-names">
        <span className="row">
          <strong className="ellipsis">{name}</strong>
          {row.deep ? (
            <span className="badge accent">{translate("精读")}</span>
          ) : (
            row.video && <span className="badge">{translate("视频")}</span>
          )}
        </span>
        <small className="ellipsis muted">{catalogueSubline(row)}</small>
      </span>
      <span className="discover-blurb line-clamp">{translate(row.intro)}</span>
    </button>
  );
}
