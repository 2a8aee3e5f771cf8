CREATE TABLE tabHyperLinks (
	LinkID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	sSheetName nvarchar(50) NOT NULL,
	sCell varchar(20) NOT NULL,
	iLinkType int NOT NULL DEFAULT 0,
	sTarget nvarchar(500) NULL
)

CREATE INDEX I_tabHyperLinks_RepID ON tabHyperLinks(RepID)
