CREATE TABLE tabDIYTable43 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F375 varchar(30) NULL,
	F376 nvarchar(100) NULL,
	F377 nvarchar(100) NULL,
	F378 nvarchar(20) NULL,
	F379 float NULL,
	F380 float NULL,
	F381 float NULL
)

Create CLUSTERED Index tabDIYTable43_ID on tabDIYTable43(ID,iOrd)
