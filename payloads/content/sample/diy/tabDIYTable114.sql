CREATE TABLE tabDIYTable114 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F765 varchar(30) NULL,
	F766 nvarchar(100) NULL,
	F767 nvarchar(100) NULL,
	F768 nvarchar(20) NULL,
	F769 float NULL,
	F770 float NULL,
	F771 float NULL
)

Create CLUSTERED Index tabDIYTable114_ID on tabDIYTable114(ID,iOrd)
