CREATE TABLE tabDIYTable91 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F639 nvarchar(50) NULL,
	F640 float NULL,
	F641 float NULL,
	F642 float NULL,
	F643 float NULL,
	F644 float NULL
)

Create CLUSTERED Index tabDIYTable91_ID on tabDIYTable91(ID,iOrd)
