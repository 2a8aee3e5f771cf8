CREATE TABLE tabDIYTable135 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F860 varchar(30) NULL,
	F861 nvarchar(100) NULL,
	F862 nvarchar(100) NULL,
	F863 nvarchar(20) NULL,
	F864 float NULL
)

Create CLUSTERED Index tabDIYTable135_ID on tabDIYTable135(ID,iOrd)
